#pragma once

#include "content/theme/Kit.h"

namespace corvenly {

class RewardWheel;

/// The menu's wheel offer, hidden, among the pop-ups.
RewardWheel& BuildWheelOffer(const kit::Node& popUps);

/// The lucky wheel and the online revenue.
void RegisterCoinPanels();

}  // namespace corvenly
