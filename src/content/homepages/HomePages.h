#pragma once

#include "content/scenes/TargetScene.h"

namespace corvenly {

void BuildShopPage(const HomePage& page);
/// The most cards that one pack of the shop holds.
int LargestCardPack();

/// `aims` adds the aiming sensitivity, which only the target mode's guns heed.
void BuildSettingsPage(const HomePage& page, bool aims);

/// The settings page of a scene without a tab bar: a button in the bar's place leads back to the stage page. Sets the
/// hub's entry for the page and its `btn_Stage`; the scene gives it a `btn_Setting` and binds both.
void AddLoneSettingsPage(const MainSceneBase& base, UIController& hub);

}  // namespace corvenly
