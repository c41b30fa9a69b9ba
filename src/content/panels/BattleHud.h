#pragma once

#include "content/theme/Kit.h"

namespace corvenly {

class HudPanel;

/// The score bar, the shot icons, the aiming aids and the labels of what was won; sets the panel's fields for them.
void AddScoreWidgets(kit::Node hud, HudPanel& panel);
/// Hidden; it plays when shown, and then hides itself.
kit::Node AddFinishBanner(kit::Node hud, HudPanel& panel);

/// Registers "Prefabs/UI/BattlePanel", the target mode's HUD. Only its back button takes taps.
void RegisterBattleHud();

}  // namespace corvenly
