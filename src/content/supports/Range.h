#pragma once

#include <array>

#include "engine/scene/GameObject.h"

namespace corvenly {

class TargetManager;

/// Where the five lines stand: three tiers up the middle, then the left and the right wing as the player sees them.
/// From the gun, at about (0.84, 2.4, 18), no line's envelope hides the targets of another.
inline const std::array<Vec3, 5> kLineAnchors{{
    {0.84f, 0.12f, 7},
    {0.84f, 3.1f, 1},
    {0.84f, 7.2f, -5},
    {7.0f, 3.7f, -5},
    {-5.32f, 3.7f, -5},
}};

/// What a support may fill at any moment, about its anchor; the same on every line. The deck is at y = 0, and the
/// player looks from +z, so +x is on the left.
namespace envelope {
inline constexpr float kHalfWidth = 2.6f;
inline constexpr float kHalfDepth = 1.1f;
inline constexpr float kHeight = 3.0f;
/// A target's middle stays above this, or the deck's edge and the line in front hide it.
inline constexpr float kLowestTarget = 0.8f;
}  // namespace envelope

/// Adds the level builder with its line anchors and the stands that carry them. `parent` must stand at the origin and
/// survive environment loads.
TargetManager& BuildTargetManager(GameObject& parent);

}  // namespace corvenly
