#pragma once

#include <string_view>

namespace corvenly {

/// The gun, the hands and the scope view. Only the rig's own overlay camera sees this layer.
inline constexpr std::string_view kWeaponLayer = "Weapon";
/// Of the scene camera and of a lowered weapon, so that the view passes between them without a jump.
inline constexpr float kRangeFov = 50;

}  // namespace corvenly
