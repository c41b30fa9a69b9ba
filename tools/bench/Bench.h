#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Math.h"

/// To add a case, add a file that defines `const bench::Case kCase("name", bound, Function);`. The function sets its
/// scene up and returns what `Measure` gives.
namespace corvenly::bench {

inline constexpr float kFrame = 1.0f / 60;

struct Case {
    /// `run` returns the case's cost as a ratio to the yardstick, which must not exceed `bound`.
    Case(std::string name, double bound, std::function<double()> run);

    /// Sorted by name.
    static const std::vector<const Case*>& All();

    std::string name;
    double bound;
    std::function<double()> run;
};

/// The cost of one call of `work` as a ratio to the yardstick P. The two are timed in turn, in batches of `calls`, by
/// the thread's own processor time, and the best batch of each counts: a busy machine hardly changes the ratio.
double Measure(int calls, const std::function<void()>& work);
/// P in seconds: one bare Box2D step of the settled pile, with sleeping off.
double YardstickSeconds();

/// The pile: circles in a box whose floor has its middle at the origin.
struct Circle {
    Vec2 position;
    float radius;
};
struct Wall {
    Vec2 center;
    Vec2 size;
};
std::vector<Circle> PileCircles();
std::vector<Wall> PileWalls();
inline constexpr float kPileStep = 0.02f;
inline constexpr int kSettlingSteps = 600;

}  // namespace corvenly::bench
