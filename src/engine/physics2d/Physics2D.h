#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

/// Questions to the 2D world. They see the transforms as they are now, not as of the last step.
namespace corvenly::Physics2D {

/// The colliders within `radius` of a point, in the order they were enabled.
std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius, LayerMask layers = kAllLayers);

}  // namespace corvenly::Physics2D
