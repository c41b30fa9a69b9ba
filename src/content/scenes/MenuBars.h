#pragma once

#include "content/scenes/MainScene.h"

/// The hub and its bars, for the main scene of any mode. Each builder sets the hub's fields for what it adds.
///
///     UIController& hub = BuildHub(base);
///     const kit::Node bar = BuildHeaderBar(base, hub);
///     AddPlayerPlate(bar, hub);
///     hub.btn_Setting = bar.IconButton("btn_Setting", icon::kGear).At(Anchor::kRight, -90, 10);
///     hub.BindMainButtons();
///     hub.BindOtherTabs();
namespace corvenly {

class UIController;

/// The singleton, with the coin burst, the floating words, the trophy fly-in, the spinner, the flags and the wheel.
UIController& BuildHub(const MainSceneBase& base);

/// The empty top bar, `kit::kHeaderHeight` high.
kit::Node BuildHeaderBar(const MainSceneBase& base, UIController& hub);
/// Flag and name, on the button that opens the profile; takes the left 400 units of the bar.
kit::Node AddPlayerPlate(const kit::Node& bar, UIController& hub);
/// The rank, on the button that opens the ranking; takes the middle of the bar, from 410 to 730.
kit::Node AddRankPlate(const kit::Node& bar, UIController& hub);
/// The coins, which bursts fly to; takes the right 340 units of the bar.
kit::Node AddCoinCounter(const kit::Node& bar, UIController& hub);

/// The five tabs. Call it once `list_HomePanel` is filled: a tab is lit while its page shows.
void BuildTabBar(const MainSceneBase& base, UIController& hub);

/// The second hub, which works the tabs and the buttons that open panels. It takes its widgets from the singleton, so
/// call it last.
void AddButtonHub(const MainSceneBase& base, const UIController& hub);

}  // namespace corvenly
