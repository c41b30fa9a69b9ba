#pragma once

namespace corvenly {

class Driver;

/// Plays the running ball level until it is decided, or gives up after some minutes of game time. It declines the start
/// offer and sits through the lottery. It lets the pile calm down, and then aims at the twin whose merge breaks the
/// most stones, or else lays the ball beside a stone.
void PlayBallLevel(Driver& driver);

}  // namespace corvenly
