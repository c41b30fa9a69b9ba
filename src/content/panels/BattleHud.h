#pragma once

namespace corvenly {

/// Registers "Prefabs/UI/BattlePanel", the target mode's HUD. Only its back button takes taps.
void RegisterBattleHud();

}  // namespace corvenly
