#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace corvenly {

class Rigidbody2D;
struct ColliderProxy2D;

/// A solid or a trigger in the world's x-y plane, in its object's local units; it follows the object's pose and world
/// scale, and its fields may change at any time. It belongs to the nearest `Rigidbody2D` at or above its object.
/// Without one it may still slide and turn, pushing what it meets, but meets only colliders that have a body. Notices
/// go to the collider's object and to its body's.
class Collider2D : public Component {
public:
    Vec2 size;
    Vec2 offset;
    /// A trigger stops nothing and sends the trigger notices, also about sleeping bodies.
    bool isTrigger = false;
    /// Of a pair, the geometric mean of the frictions holds, and the greater bounce.
    float friction = 0.4f;
    float bounce = 0;

    bool rounded() const { return rounded_; }
    Rigidbody2D* body() const;
    /// The nearest point on or in the shape.
    Vec2 ClosestPoint(Vec2 worldPoint) const;

protected:
    Collider2D(Vec2 size, Vec2 offset, bool rounded) : size(size), offset(offset), rounded_(rounded) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    bool rounded_;
    ColliderProxy2D* proxy_ = nullptr;
};

class BoxCollider2D final : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size = Vec2(1), Vec2 offset = Vec2(0)) : Collider2D(size, offset, false) {}
};

/// Lies along its longer side; a circle when the sides are equal.
class CapsuleCollider2D final : public Collider2D {
public:
    explicit CapsuleCollider2D(Vec2 size = Vec2(1), Vec2 offset = Vec2(0)) : Collider2D(size, offset, true) {}
};

/// What `OnContact2D` is told when two solids begin to touch, and `OnContactStay2D` in every later step that they do.
struct Contact2D {
    Collider2D& other;
    Collider2D& own;
};

}  // namespace corvenly
