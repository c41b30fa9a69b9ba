#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace corvenly {

class Rigidbody;
struct ColliderProxy;

/// A solid or a trigger in the 3D world, in its object's local units; it follows the object's pose and world scale.
/// It belongs to the nearest `Rigidbody` at or above its object. Without one it may still be moved freely, but meets
/// only colliders that have a body. Notices go to the collider's object and to its body's.
class Collider : public Component {
public:
    Vec3 center{0};
    /// A trigger stops nothing and sends `OnTrigger` when an overlap begins. Rays and overlap spheres do see it.
    bool isTrigger = false;
    /// Of a pair, the geometric mean of the frictions holds, and the greater bounce.
    float friction = 0.6f;
    float bounce = 0;

    Rigidbody* body() const;
    /// The nearest point on or in the shape.
    Vec3 ClosestPoint(Vec3 worldPoint) const;
    /// The nearest point on or in the box around the shape that is aligned with the world's axes.
    Vec3 ClosestPointOnBounds(Vec3 worldPoint) const;

    /// Every shape is a box, perhaps flat or empty, grown by a radius.
    struct Form {
        Vec3 halfSize{0};
        float radius = 0;
        bool operator==(const Form&) const = default;
    };
    /// In world units, for a world scale without negative parts.
    virtual Form FormAt(Vec3 scale) const = 0;

protected:
    explicit Collider(Vec3 center) : center(center) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    ColliderProxy* proxy_ = nullptr;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : Collider(center), size(size) {}
    Form FormAt(Vec3 scale) const override;

    Vec3 size;
};

/// The radius follows the largest part of the scale.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3(0)) : Collider(center), radius(radius) {}
    Form FormAt(Vec3 scale) const override;

    float radius;
};

class CapsuleCollider final : public Collider {
public:
    enum Axis { kAlongX, kAlongY, kAlongZ };

    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = Vec3(0), Axis axis = kAlongY)
        : Collider(center), radius(radius), height(height), axis(axis) {}
    Form FormAt(Vec3 scale) const override;

    float radius;
    float height;  ///< from tip to tip
    Axis axis;
};

/// What `Component::OnContact` is told when two solids begin to touch.
struct Contact {
    Collider& other;
    Collider& own;
    Vec3 point;
    Vec3 normal;  ///< points away from `other`
};

}  // namespace corvenly
