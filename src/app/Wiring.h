#pragma once

namespace corvenly {

/// Gives the framework its link to the game state and the menus, for this run.
void WireFramework();
/// Gives the menus and the modes their link to one another, for this run.
void WireModes();
/// Tells the save how much play can leave waiting in each reward, before the record is read.
void BoundWaitingRewards();

}  // namespace corvenly
