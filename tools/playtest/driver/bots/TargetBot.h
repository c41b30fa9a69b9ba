#pragma once

namespace corvenly {

class Driver;

/// Plays the running target battle until it is decided, or gives up after some minutes of game time. It goes for the
/// trophy first and then for the best target in clear view, follows it, and fires when the shot is sure.
void PlayTargetBattle(Driver& driver);
/// One such shot, if the gun is ready; let go at `deadline` (unscaled time) at the latest.
void TakeAimedShot(Driver& driver, double deadline);

}  // namespace corvenly
