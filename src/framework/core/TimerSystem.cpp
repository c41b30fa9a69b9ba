/*
 * Holds shared timers in a list that each physics step counts down. Both a timer that fires and
 * one that is removed are only marked, and the end of the step erases them.
 */
#include "framework/core/TimerSystem.h"

namespace corvenly {

void TimerSystem::AddTimer(Action action, float remainingTime, std::any userData) {
    _timerList.push_back(std::make_shared<Timer>(Timer{std::move(action), remainingTime, std::move(userData)}));
}

void TimerSystem::RemoveTimer(const Action& action) {
    const auto found = std::ranges::find_if(_timerList, [&](const auto& timer) { return timer->action == action; });
    if (found != _timerList.end()) (*found)->remove = true;
}

void TimerSystem::FixedUpdate() {
    // A copy, since an action may add or clear timers.
    for (const auto& timer : std::vector(_timerList)) {
        // With 0.05 left, a step of 0.02 and scale 1, the values run 0.03, 0.01, -0.01, and the
        // action runs in the third step.
        timer->remainingTime -= Time::fixedStep() * Time::scale();
        if (timer->remainingTime > 0) continue;
        // The copied list shares its timers with `_timerList`, so the erase below sees this mark.
        timer->remove = true;
        timer->action(timer->userData);
    }
    std::erase_if(_timerList, [](const auto& timer) { return timer->remove; });
}

}  // namespace corvenly
