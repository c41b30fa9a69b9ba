#pragma once

#include "engine/render/Mesh.h"

namespace corvenly::models {

inline constexpr int kWeaponKinds = 22;

/// A toy gun with its origin where the hand closes round the grip and its barrel along +z. A pistol is about 0.4 long,
/// a submachine gun 0.65, a shotgun 0.9 and a rifle 1.1; the long ones reach about 0.3 behind the grip.
struct WeaponModel {
    MeshPtr whole;   ///< `body` and `action` as one, for pictures; centre it by its `bounds()`
    MeshPtr body;    ///< all that stands still
    MeshPtr action;  ///< the slide, pump or bolt at rest, in the same space as `body`
    Vec3 travel{};   ///< how far `action` moves when it is pulled right back
    Vec3 muzzle{};
    Vec3 sight{};  ///< the top of the rear sight, or the middle of the scope's eyepiece; the way ahead of it is clear
};

/// By row of the weapon table; built on first use. An index out of range throws.
const WeaponModel& Weapon(int index);

}  // namespace corvenly::models
