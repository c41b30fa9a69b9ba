#pragma once

#include <optional>

#include "engine/physics/PoseTrack.h"
#include "engine/physics3d/Collider.h"

namespace corvenly {

/// How a point lies to a shape.
struct Gap {
    float distance;  ///< negative inside
    Vec3 normal;     ///< the way out
};

/// A collider's shape where it stands now. The distance to a rounded box has a closed form, so rays and projectiles
/// are exact against the thinnest plate and the widest floor alike, and need no solver brought up to date.
struct Solid {
    Pose pose;
    Collider::Form form;

    static Solid Of(const Collider& collider);

    /// The radius of the ball around the shape, and of the ball inside it.
    float reach() const { return glm::length(form.halfSize) + form.radius; }
    float thickness() const;
    /// Scaled to a line or a point: nothing meets it.
    bool vanished() const;

    /// In the shape's own space.
    Gap LocalGap(Vec3 local) const;
    float DistanceTo(Vec3 world) const { return LocalGap(pose.ToLocal(world)).distance; }
    /// The share of `path` after which a ball, going from `start` in the shape's own space, runs into the shape.
    std::optional<float> Sweep(Vec3 start, Vec3 path, float radius) const;
    /// A quick first test: whether the ball around the shape comes within `margin` of a stretch in the world.
    bool Near(Vec3 start, Vec3 path, float margin) const;
};

}  // namespace corvenly
