#pragma once

#include "content/theme/Kit.h"

namespace corvenly {

class CollectPanel;
class StarPanel;

/// Adds three large stars with their bursts and their light to a card, and sets the panel's fields for them.
kit::Node AddResultStars(const kit::Node& card, StarPanel& panel);
/// The doubled reward for an ad, over the plain one.
void AddCollectButtons(const kit::Node& card, CollectPanel& panel);

/// Registers `SuccessPanel`, `FailPanel` and `RefreshTrophyPanel`.
void RegisterResultPanels();

}  // namespace corvenly
