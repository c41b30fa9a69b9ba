#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace corvenly {

struct BodyProxy;

/// Lets the 3D world move its object, shaped by the colliders on and below it. Setting the transform, or moving a
/// parent, carries the body there at once. Deactivation stops it, so a pooled body comes back at rest.
class Rigidbody final : public Component {
public:
    float mass = 1;
    /// The share of the speed lost in a second, roughly.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// Moved by game code alone. Its colliders still enter triggers, and hinges can hang from it.
    bool isKinematic = false;
    /// For projectiles: the body flies as a ball of its first solid collider's thickness, does not spin, and passes
    /// through nothing at any speed. It flies straight on when a notice takes away what it hit, and otherwise bounces.
    /// Projectiles never meet one another.
    bool continuous = false;

    Vec3 velocity() const { return velocity_; }
    void SetVelocity(Vec3 velocity);
    /// Radians a second, about the world's axes.
    Vec3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vec3 velocity);
    /// Acts over the next step only: the velocity changes by force × step ÷ mass.
    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse);

    bool sleeping() const { return sleeping_; }
    /// Stops the body until something pushes, touches or moves it.
    void Sleep();
    void WakeUp() { sleeping_ = false; }

private:
    friend struct BodyProxy;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 velocity_{0};
    Vec3 angularVelocity_{0};
    Vec3 force_{0};
    bool sleeping_ = false;
    BodyProxy* proxy_ = nullptr;
};

/// Lets the object's body only turn about an axis that is fixed to another body, where the two stand at the next step.
/// The two do not collide. Adding it adds a `Rigidbody` when the object has none.
class HingeJoint final : public Component {
public:
    Ref<Rigidbody> connectedBody;  ///< empty to hang from the world
    Vec3 anchor{0};                ///< in the object's local space, like the axis
    Vec3 axis{1, 0, 0};

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace corvenly
