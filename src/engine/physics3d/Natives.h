#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics3d/Proxies.h"

/// The objects that stand for bodies, colliders and hinges inside Bullet. Each is in its world while it lives.
namespace corvenly::native {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

std::unique_ptr<btConvexShape> MakeShape(const Collider::Form& form);

/// What a Bullet object's user pointer leads to.
class Object {
public:
    virtual ~Object() = default;
    static const Object& Of(const btCollisionObject* object) { return *static_cast<Object*>(object->getUserPointer()); }

    /// Null for a body without a solid.
    virtual ColliderProxy* firstCollider() const = 0;
    virtual ColliderProxy* ColliderAt(Vec3 /*point*/) const { return firstCollider(); }
    /// Whether a hinge joins this to a body.
    virtual bool HangsFrom(const BodyProxy* /*body*/) const { return false; }
};

/// A solid that the solver does not move.
class Obstacle final : public Object {
public:
    Obstacle(btDynamicsWorld& world, ColliderProxy& collider);
    ~Obstacle() override;

    void Follow();
    ColliderProxy* firstCollider() const override { return &collider_; }

private:
    void Reshape();

    btDynamicsWorld& world_;
    ColliderProxy& collider_;
    Solid solid_;
    std::unique_ptr<btConvexShape> shape_;
    btCollisionObject object_;
};

class Body final : public Object {
public:
    Body(btDynamicsWorld& world, BodyProxy& proxy);
    ~Body() override;

    /// Takes over what game code has changed: shape, mass, pose, velocity and sleep.
    void Read();
    /// Gives the step's outcome to the object.
    void Write();
    /// Whether a solid comes within `margin` of where this body can get in a step.
    bool Reaches(const Solid& solid, float seconds, float margin) const;

    const BodyProxy& proxy() const { return proxy_; }
    btRigidBody& rigid() { return rigid_; }
    std::vector<const BodyProxy*> hungFrom;  ///< this step's

    ColliderProxy* firstCollider() const override { return proxy_.solids.empty() ? nullptr : proxy_.solids.front(); }
    ColliderProxy* ColliderAt(Vec3 point) const override;
    bool HangsFrom(const BodyProxy* body) const override { return std::ranges::count(hungFrom, body); }

private:
    Solid PartOf(const ColliderProxy& collider) const;
    bool ShapeChanged() const;
    void Reshape();

    btDynamicsWorld& world_;
    BodyProxy& proxy_;
    std::vector<Solid> parts_;  ///< in the object's unscaled space, like the centre of mass
    Vec3 centerOfMass_{0};
    float mass_ = 0;
    float reach_ = 0;
    std::vector<std::unique_ptr<btConvexShape>> shapes_;
    std::unique_ptr<btCompoundShape> compound_;
    btRigidBody rigid_{1, nullptr, nullptr};
};

class Hinge {
public:
    /// `other` is the connected body when that is solved too.
    Hinge(btDynamicsWorld& world, const HingeProxy& proxy, Body& body, Body* other);
    ~Hinge();

    const HingeProxy& proxy() const { return proxy_; }
    /// Whether it still joins what it was made for.
    bool Joins(const Body* body, const Body* other) const;
    bool Holds(const Body& body) const { return &body_ == &body || other_ == &body; }
    void Follow(float seconds);

private:
    /// The pivot in the world, its z along the axis, as the body holds it and as the other end does.
    Pose OwnFrame() const;
    Pose FarFrame() const;
    void MovePost(const Pose& frame, float seconds);

    btDynamicsWorld& world_;
    const HingeProxy& proxy_;
    Body& body_;
    Body* other_;
    Ref<Rigidbody> connected_;
    bool hadConnected_;
    Pose held_;  ///< the pivot in the connected object's local space, or in the world
    Pose lastFarFrame_;
    btRigidBody post_{0, nullptr, nullptr};  ///< the other end when no solved body is
    btHingeConstraint constraint_;
};

}  // namespace corvenly::native
