#pragma once

#include <vector>

#include "engine/ui/Sprite.h"

namespace corvenly {

/// The round flags, by `SaveData::country`.
std::vector<Sprite> Flags();

/// The ranking and the profile.
void RegisterRankingPanels();

}  // namespace corvenly
