#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace corvenly {

struct RayHit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

/// Questions to the 3D world. They see the transforms as they are now, not as of the last step.
namespace Physics {

/// The first collider along a ray, leaving out those that the ray starts inside.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = kAllLayers);
/// The colliders within `radius` of a point, in the order they were enabled.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers);
/// For the rest of the run, colliders of these two layers (which may be the same) pass through each other unnoticed.
void IgnoreLayers(std::string_view first, std::string_view second);

}  // namespace Physics

}  // namespace corvenly
