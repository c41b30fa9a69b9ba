#pragma once

#include <string>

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
/// Grants shots in the running battle.
void AddBullet(int count);

// For the rig's drag aiming, when there is one.
void SetRecoverSpeed(GameManager& game, const std::string& str);
void SetMinXValue(GameManager& game, const std::string& str);
void SetMaxXValue(GameManager& game, const std::string& str);
void SetMinYValue(GameManager& game, const std::string& str);
void SetMaxYValue(GameManager& game, const std::string& str);
void SetMoveScale(GameManager& game, const std::string& str);

}  // namespace corvenly
