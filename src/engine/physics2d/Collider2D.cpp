/*
 * Finds the nearest point of a box or capsule in the object's own frame, and keeps a record in the
 * 2D world while the collider is enabled.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/physics2d/World2D.h"

namespace corvenly {

Rigidbody2D* Collider2D::body() const {
    return object().GetInParent<Rigidbody2D>();
}

Vec2 Collider2D::ClosestPoint(Vec2 worldPoint) const {
    const Pose pose{object().TransformPoint(Vec3(offset, 0)), object().rotation()};
    const Vec2 half = glm::abs(size * Vec2(object().worldScale())) * 0.5f;
    const float radius = rounded_ ? std::min(half.x, half.y) : 0;
    const Vec2 local = pose.ToLocal(Vec3(worldPoint, pose.position.z));
    // The core is the shape less its radius: a 4 by 2 capsule has radius 1 and a core from -1 to 1
    // along x.
    const Vec2 onCore = glm::clamp(local, radius - half, half - radius);
    if (glm::distance(local, onCore) <= radius) return worldPoint;
    return pose.ToWorld(Vec3(onCore + Normalized(local - onCore) * radius, 0));
}

void Collider2D::OnEnable() {
    proxy_ = Service<World2D>().AddCollider(*this);
}

void Collider2D::OnDisable() {
    // The record itself stays with the world, which frees it later.
    proxy_->owner = nullptr;
}

}  // namespace corvenly
