/*
 * Geometric questions are answered from a Solid built on the spot, so they follow the transform as
 * it is now. Each shape reduces itself to a half size plus a radius.
 */
#include "engine/physics3d/Collider.h"

#include "engine/physics3d/World3D.h"

namespace corvenly {

Rigidbody* Collider::body() const {
    return object().GetInParent<Rigidbody>();
}

Vec3 Collider::ClosestPoint(Vec3 worldPoint) const {
    const Solid solid = Solid::Of(*this);
    const Gap gap = solid.LocalGap(solid.pose.ToLocal(worldPoint));
    // The gap is negative inside the shape; clamping it to zero returns an inside point unchanged.
    return worldPoint - solid.pose.rotation * gap.normal * std::max(gap.distance, 0.0f);
}

Vec3 Collider::ClosestPointOnBounds(Vec3 worldPoint) const {
    const Solid solid = Solid::Of(*this);
    const glm::mat3 axes = glm::mat3_cast(solid.pose.rotation);
    Vec3 half(solid.form.radius);
    for (int axis = 0; axis < 3; ++axis) half += glm::abs(axes[axis]) * solid.form.halfSize[axis];
    return glm::clamp(worldPoint, solid.pose.position - half, solid.pose.position + half);
}

void Collider::OnEnable() {
    proxy_ = Service<World3D>().AddCollider(*this);
}

void Collider::OnDisable() {
    // The proxy stays in place; a null owner is how its other users see that the collider is gone.
    proxy_->owner = nullptr;
}

Collider::Form BoxCollider::FormAt(Vec3 scale) const {
    return {glm::abs(size) * scale * 0.5f, 0};
}

Collider::Form SphereCollider::FormAt(Vec3 scale) const {
    return {Vec3(0), std::abs(radius) * std::max({scale.x, scale.y, scale.z})};
}

Collider::Form CapsuleCollider::FormAt(Vec3 scale) const {
    Form form{Vec3(0), std::abs(radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3])};
    // Radius 0.5 and height 2 at scale 1 leave a half size of 0.5. A height below the diameter
    // gives 0, a sphere.
    form.halfSize[axis] = std::max(height * scale[axis] / 2 - form.radius, 0.0f);
    return form;
}

}  // namespace corvenly
