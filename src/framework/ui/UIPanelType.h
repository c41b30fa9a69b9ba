#pragma once

#include "framework/core/NamedEnum.h"

namespace corvenly {

/// The panel codes. A panel's template is "Prefabs/UI/" followed by the name; the first five are the home pages.
NAMED_ENUM(UIPanelType, ShopPanel, TrophyPanel, StagePanel, WeaponPanel, SettingPanel, RankPanel, PlayerInfoPanel,
           BattlePanel, BattlePanelLittleBoll, FailPanel, FailPanelLittleBoll, FailPanelFlyPlane, AddMoneyPanle,
           SuccessPanel, SuccessPanelLittleBoll, TipsPanel, SuperWeaponPanel, RatePanel, RefreshTrophyPanel,
           OnlineRevenuePanel = 20, TryWeaponPanel, RookiePanel, LuckyWheelPanel, RewardBoxPanel, MaxAskPanel,
           OpenBoxADAskPanel, GetNewWeaponPanel, AskOpenBoxPanel, FreeBoxPanel);

}  // namespace corvenly
