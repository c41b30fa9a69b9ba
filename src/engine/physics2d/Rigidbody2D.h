#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace corvenly {

struct BodyProxy2D;

/// Lets the 2D world move its object in x and y and turn it about z, shaped by the colliders on and below it. It passes
/// through nothing at up to 100 units a second. Setting the transform, or moving a parent, carries the body there at
/// once. Deactivation stops it, so a pooled body comes back at rest.
class Rigidbody2D final : public Component {
public:
    float mass = 1;
    float gravityScale = 1;
    /// The share of the speed lost in a second, roughly.
    float drag = 0;
    float angularDrag = 0.05f;
    /// When false, the body and its colliders are out of the world.
    bool simulated = true;
    /// Moved by game code alone. Unlike colliders without a body, it is told when it touches a wall.
    bool isKinematic = false;
    bool freezeRotation = false;
    bool canSleep = true;

    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity);
    /// Degrees a second, anticlockwise.
    float angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(float degreesPerSecond);
    /// Acts over the next simulated step only: the velocity changes by force × step ÷ mass.
    void AddForce(Vec2 force);
    bool sleeping() const;

    /// Where this frame draws the body, between its last two steps: for things that must stay glued to it, as shadows.
    Vec3 drawnPosition() const;
    Quat drawnRotation() const;

private:
    friend struct BodyProxy2D;

    void OnEnable() override;
    void OnDisable() override;

    Vec2 velocity_{0};
    float angularVelocity_ = 0;
    Vec2 force_{0};
    bool pushed_ = false;  ///< game code has changed the motion since the last step
    BodyProxy2D* proxy_ = nullptr;
};

}  // namespace corvenly
