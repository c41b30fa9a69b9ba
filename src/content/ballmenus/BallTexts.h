/*
 * Names the text ids of the ball mode's labels, so that the builders pass a constant instead of a
 * bare number. The ids are strings of digits and run without a gap from 1380 to 1402, so a new
 * label here takes 1403.
 */
#pragma once

#include "content/theme/Texts.h"

/// The labels of the ball mode's menus and panels: ids 1380 to 1449.
namespace corvenly::text {

inline constexpr TextId kBallTitle{"1380"};
inline constexpr TextId kStoneCash{"1381"};
inline constexpr TextId kCrossBombChance{"1382"};
inline constexpr TextId kStartingShots{"1383"};
inline constexpr TextId kPickBonus{"1384"};
inline constexpr TextId kBonusDynamite{"1385"};
inline constexpr TextId kBonusDynamiteNote{"1386"};
inline constexpr TextId kBonusFunnel{"1387"};
inline constexpr TextId kBonusFunnelNote{"1388"};
inline constexpr TextId kBonusBiscuits{"1389"};
inline constexpr TextId kBonusBiscuitsNote{"1390"};
inline constexpr TextId kLuckyReels{"1391"};
inline constexpr TextId kMatchToWin{"1392"};
inline constexpr TextId kBallsGone{"1393"};
inline constexpr TextId kBallReviveNote{"1394"};
inline constexpr TextId kNeedCash{"1395"};
inline constexpr TextId kNeedCashNote{"1396"};
inline constexpr TextId kRateTitle{"1397"};
inline constexpr TextId kRateNote{"1398"};
inline constexpr TextId kRateNow{"1399"};
inline constexpr TextId kRateThanks{"1400"};
inline constexpr TextId kTapToFire{"1401"};
// Stands in the funnel's row of the start offer, in the same place as kBonusFunnelNote, so a
// translation has to fit the same box.
inline constexpr TextId kNoFunnelHere{"1402"};

}  // namespace corvenly::text
