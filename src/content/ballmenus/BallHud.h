#pragma once

#include "content/arena/Arena.h"

namespace corvenly {

/// Stands for the cannon's shots wherever they are counted.
inline constexpr Art kBallShotIcon = "ballmenus/shots";

/// A piece as an icon; a bomb gets a number on its dial.
kit::Node AddPiecePicture(const kit::Node& parent, Art piece, float size);
/// An `AddBulletTween` of shot icons.
Template ShotBurstTemplate();

/// Registers "Prefabs/UI/BattlePanelLittleBoll", with the start offer and the lottery machine.
void RegisterBallHud();

}  // namespace corvenly
