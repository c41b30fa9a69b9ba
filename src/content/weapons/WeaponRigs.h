#pragma once

namespace corvenly {

/// Registers "Prefabs/Weapons/0" and up, one for each row of the weapon table. A rig is
///
///     root (turns; hidden until it takes the view) > Arms (tilts) > GunCamera (the eye)
///
/// and what the player holds hangs under the eye, filmed by a second camera, so that it neither grows with the zoom nor
/// moves the aim when it kicks.
void RegisterWeaponRigs();

}  // namespace corvenly
