#pragma once

namespace corvenly {

class GameManager;

// The weapon rig of a target-mode battle, kept in the shared game state.

/// Starts a battle: the scene camera flies in, then the weapon's rig takes over.
void InitPlayerController(GameManager& game, int weaponIndex);
/// Swaps the rig in a running battle.
void ChangeWeapon(GameManager& game, int weaponIndex);
/// Takes away the rig, the bullets and every pending step of the battle, and makes input, pause, time scale and
/// physics step normal. The scene camera is on again and stands still. Safe at any time.
void ClearBattle(GameManager& game);

}  // namespace corvenly
