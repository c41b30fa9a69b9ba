#pragma once

#include "engine/scene/Template.h"
#include "framework/data/Records.h"

namespace corvenly {

/// The bullet that a type of weapon fires. All fly dead straight, so that what is under the reticle is what is hit.
Template BulletOf(WeaponType type);
/// Units a second.
float BulletSpeed(WeaponType type);

}  // namespace corvenly
