#pragma once

#include "content/arena/Arena.h"

namespace corvenly {

/// Stands for the cannon's shots wherever they are counted.
inline constexpr Art kBallShotIcon = "ballmenus/shots";

/// An `AddBulletTween` of those icons.
Template ShotBurstTemplate();

/// Registers "Prefabs/UI/BattlePanelLittleBoll", with the start offer and the lottery machine.
void RegisterBallHud();

}  // namespace corvenly
