#pragma once

#include "content/theme/Kit.h"

namespace corvenly {

class StarPanel;

/// Adds three large stars with their bursts and their light to a card, and sets the panel's fields for them.
kit::Node AddResultStars(const kit::Node& card, StarPanel& panel);

/// Registers `SuccessPanel`, `FailPanel` and `RefreshTrophyPanel`.
void RegisterResultPanels();

}  // namespace corvenly
