#pragma once

#include <vector>

namespace corvenly {

inline constexpr int kTopMotionLevel = 3;
inline constexpr int kEmptyLine = -1;

/// Shares a level's difficulty budget among its lines. A step of motion costs more on a higher line, and a line whose
/// turn comes after the budget has run out stays empty.
class MotionBudget {
public:
    /// The lines from `linemax` down to `linemin` take part.
    MotionBudget(int budget, int linemin, int linemax);

    /// By line - 1, one more than the line's motion level, or `kEmptyLine`. The lines take their turns in an order
    /// that the clock decides.
    std::vector<int> DrawAll();
    /// One line's turn.
    int Draw(int line);

    int temp_coefficient;  ///< what is left of the budget

private:
    int linemax_;
    std::vector<int> remaining_;  ///< highest first
};

}  // namespace corvenly
