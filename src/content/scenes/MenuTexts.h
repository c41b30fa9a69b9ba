#pragma once

#include "content/theme/Texts.h"

/// The labels of the stage page, the trophies and the target mode's results: ids 1250 to 1349.
namespace corvenly::text {

inline constexpr TextId kOutOfBullets{"1250"};
inline constexpr TextId kReviveOffer{"1251"};
inline constexpr TextId kRecharge{"1252"};
inline constexpr TextId kRechargeOffer{"1253"};
inline constexpr TextId kRewardBoxWon{"1254"};
inline constexpr TextId kEarnings{"1255"};
inline constexpr TextId kTrophyHint{"1256"};

}  // namespace corvenly::text
