#pragma once

namespace corvenly {

/// Gives the framework its link to the game state and the menus, for this run.
void WireFramework();
/// Tells the save how much play can leave waiting in each reward, before the record is read.
void BoundWaitingRewards();

}  // namespace corvenly
