#pragma once

#include "framework/data/Records.h"

/// The busiest scene of each mode, shared by the cases and the real window.
namespace corvenly::bench {

/// The first of the target mode's levels with the most lines and the largest difficulty budget.
int BusiestLevel();
/// The ball mode's row with the most pieces.
const BallLevelData& FullestBallRow();

}  // namespace corvenly::bench
