/*
 * Shares a motion budget among the lines of a level. The lines are drawn in random order, so that
 * no fixed line has first claim, and the results are stored by line.
 */
#include "targetmode/levels/LinePlan.h"

#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace corvenly {

MotionBudget::MotionBudget(int budget, int linemin, int linemax) : temp_coefficient(budget), linemax_(linemax) {
    for (int line = linemax; line >= std::max(linemin, 1); --line) remaining_.push_back(line);
}

std::vector<int> MotionBudget::DrawAll() {
    // A copy, because `Draw` erases from `remaining_` during the loop.
    std::vector<int> order = remaining_;
    RandomStream shuffler(uint64_t(Time::wallClock().time_since_epoch().count()));
    for (int n = int(order.size()); n >= 2; --n) std::swap(order[size_t(shuffler.Range(0, n))], order[size_t(n - 1)]);

    std::vector<int> result(size_t(linemax_), kEmptyLine);
    for (int line : order) result[size_t(line - 1)] = Draw(line);
    return result;
}

int MotionBudget::Draw(int line) {
    constexpr int kMost = kTopMotionLevel + 1;
    const int budget = temp_coefficient;
    if (budget <= 0) return kEmptyLine;

    const int count = int(remaining_.size());
    int steps = 1;
    if (budget >= 3 * count * remaining_.at(size_t(count / 2))) {
        std::erase(remaining_, line);
        steps = kMost;
    } else if (budget > line && line == linemax_) {
        // The top line's motion is free.
        return budget > 3 * line * (count / 2 + 1) ? kMost : std::min(budget / line, kMost);
    } else if (budget > line) {
        steps = Random::Range(1, kMost + 1);
    }
    temp_coefficient -= steps * line;
    return steps;
}

}  // namespace corvenly
