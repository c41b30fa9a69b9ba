/*
 * Moves one reel's five symbols down by one pitch per step, wrapping the lowest to the top.
 * `StartRotate` strings the steps together, and on the last reel waits a second and closes the
 * machine. `RestAfter` computes the same end position directly, so a run can be cut short without
 * changing its result.
 */
#include "ballmode/lottery/RewardGroup.h"

#include "ballmode/lottery/Lottery.h"
#include "core/state/GameManager.h"
#include "engine/scene/Prelude.h"
#include "framework/core/AudioManager.h"
#include "framework/core/TransformExtensions.h"

namespace corvenly {
namespace {

constexpr float kTop = 200, kWrapBelow = -290;
constexpr float kQuarterStep = 0.01f, kLeastStep = 0.02f, kStepGap = 0.04f;  // seconds
constexpr int kSlowSteps = 2;
constexpr float kResultSeconds = 1;

}  // namespace

Routine RewardGroup::StartRotate(int steps, bool isLastRwardGroup) {
    for (int i = 0; i < steps - kSlowSteps; ++i) {
        co_await Step(kQuarterStep + kLeastStep, kQuarterStep + kLeastStep);
        Log::Info("11111111111111111111111111111");
    }
    // With 10 steps, the first eight take 0.03 seconds each. Step 8 then takes 0.10 and step 9
    // takes 0.11, with the second symbol 0.02 seconds quicker in both.
    for (int i = std::max(0, steps - kSlowSteps); i < steps; ++i)
        co_await Step(kQuarterStep * i + kLeastStep, kQuarterStep * i);
    if (!isLastRwardGroup) co_return;

    co_await Seconds(kResultSeconds);
    OBJ2SMALL(GameManager::Instance(), *object().parent());
}

Routine RewardGroup::Step(float seconds, float secondSymbolSeconds) {
    for (int i = 0; i < kSymbols; ++i) {
        GameObject& symbol = *moveReward[i];
        tween[i] = TweenLocalMoveY(symbol, symbol.localPosition().y - kPitch, i == 1 ? secondSymbolSeconds : seconds);
        tween[i].OnComplete([&symbol] {
            // Symbols rest between 200 and -200. One that steps from -200 to -300 passes the limit
            // of -290 and goes back to 200.
            if (symbol.localPosition().y < kWrapBelow) TransformExtensions::SetLocalPositionY(symbol, kTop);
        });
    }
    AudioManager::Instance().PlaySound(AudioType::固定);
    // The last symbol's tween is never shorter than the others, so its end stands for the whole
    // step.
    const auto arrived = [this] { return !tween.back().alive(); };
    co_await Until(arrived);
    co_await Seconds(kStepGap);
}

void RewardGroup::RestAfter(int steps) {
    for (int i = 0; i < kSymbols; ++i) {
        tween[i].Kill();
        // Symbol `steps % 5` lands in the window: for 12 steps and symbol 2, 17 % 5 is 2, and 200
        // - 2 * 100 is 0. Adding `kSymbols` keeps the left side of the remainder positive for
        // symbols 3 and 4 at zero steps.
        const int belowTop = (steps + kSymbols + 2 - i) % kSymbols;
        TransformExtensions::SetLocalPositionY(*moveReward[i], kTop - belowTop * kPitch);
    }
}

}  // namespace corvenly
