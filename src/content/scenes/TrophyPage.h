#pragma once

#include "content/scenes/TargetScene.h"

namespace corvenly {

/// Fills the trophy page, and puts the trophies' displays into the studio.
void BuildTrophyPage(const TargetMenus& menus);

}  // namespace corvenly
