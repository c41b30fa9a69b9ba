#pragma once

#include "content/theme/Kit.h"

namespace corvenly {

class RewardRobot;

/// Adds a hidden, dimmed layer to the HUD, with the lottery machine as its child.
RewardRobot& AddLotteryMachine(const kit::Node& hud);

}  // namespace corvenly
