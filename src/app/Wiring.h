#pragma once

namespace corvenly {

/// Gives the framework its link to the game state and the menus, for this run.
void WireFramework();

}  // namespace corvenly
