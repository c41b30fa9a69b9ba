#pragma once

#include <array>

#include "engine/tween/Tween.h"

namespace corvenly {

/// What a reel can show, in the order in which it comes by.
enum class ReelSymbol { HugeBall, Balls, CrossBomb, Bomb, Stone };

/// One reel of the lottery machine: a column of five symbols that moves down in steps and wraps around.
class RewardGroup : public Component {
public:
    static constexpr int kSymbols = 5;
    static constexpr float kPitch = 100;  ///< between two symbols, in the reel's own units

    std::array<Ref<GameObject>, kSymbols> moveReward;  ///< by `ReelSymbol`; the window is at height 0

    /// Moves `steps` symbols on, the last two slowly. The last reel then closes the machine.
    Routine StartRotate(int steps, bool isLastRwardGroup);
    /// Halts the symbols where that many steps from the start would leave them.
    void RestAfter(int steps);

private:
    Routine Step(float seconds, float secondSymbolSeconds);

    std::array<Tween, kSymbols> tween;
};

}  // namespace corvenly
