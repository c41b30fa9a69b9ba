#pragma once

#include "framework/core/NamedEnum.h"

namespace corvenly {

// clang-format off
/// The codes of the event bus. Those without a note carry no argument; the `Ad` and `GET` codes pay a rewarded ad.
NAMED_ENUM(EventTypeEnum,
    AddScore,            // int score
    AdDoubleLevelReward,
    AdRespawn,
    AdRefreshTrophy,
    AdFreeWeapon,
    AdOnlineRevenue,
    AdFreeMoney,
    AdTryWeapon,
    AdRookieWeapon,
    AdLuckyWheel,
    AdAddMoney,
    ShowTips,            // text
    RotateControl = 14,
    TextName,            // bool show, int grade
    Succsses2MainPanel,  // bool isHaveRewardBox
    InitializeAD,
    CancelTimerDown,     // a button
    Center,              // bool show the reticle
    GETZHAYAO,           // "get dynamite"; no argument
    GETMoveZHALAN,       // "get the moving fence"; no argument
    GETBINGGAN           // "get biscuits"; no argument
);
// clang-format on

}  // namespace corvenly
