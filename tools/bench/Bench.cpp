/*
 * Gives the cost of a piece of work as a ratio to a physics step timed on the same thread. Cases
 * enter a sorted list as they are constructed. `Measure` settles a fresh pile, alternates batches
 * of its steps with batches of the work, and divides the fastest of each.
 */
#include "Bench.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <ctime>
#include <limits>

#include "engine/scene/Random.h"

namespace corvenly::bench {

namespace {

constexpr int kBatches = 30;
constexpr int kYardstickCalls = 20;

// A local static exists from its first use, so cases in different files can register in whatever
// order their constructors run.
std::vector<const Case*>& Cases() {
    static std::vector<const Case*> cases;
    return cases;
}

// Leaves out time spent waiting or descheduled, and also work done on other threads.
double ThreadSeconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double SecondsPerCall(int calls, const std::function<void()>& work) {
    const double start = ThreadSeconds();
    for (int i = 0; i < calls; ++i) work();
    return (ThreadSeconds() - start) / calls;
}

class Yardstick {
public:
    Yardstick() {
        // Sleeping bodies are skipped by the solver, so a settled pile would cost next to nothing.
        world_.SetAllowSleeping(false);
        for (const Wall& wall : PileWalls()) {
            b2PolygonShape box;
            box.SetAsBox(wall.size.x / 2, wall.size.y / 2);
            Add(b2_staticBody, wall.center, box);
        }
        for (const Circle& circle : PileCircles()) {
            b2CircleShape shape;
            shape.m_radius = circle.radius;
            Add(b2_dynamicBody, circle.position, shape);
        }
        // 600 steps of 0.02 s let the pile fall for 12 simulated seconds before it is timed.
        for (int i = 0; i < kSettlingSteps; ++i) Step();
    }

    double TimeBatch() {
        return SecondsPerCall(kYardstickCalls, [this] { Step(); });
    }

private:
    void Add(b2BodyType type, Vec2 position, const b2Shape& shape) {
        b2BodyDef definition;
        definition.type = type;
        definition.position = {position.x, position.y};
        // Density 1 makes a circle's mass its area. Box2D copies the shape, so the caller's local
        // one may go.
        world_.CreateBody(&definition)->CreateFixture(&shape, 1);
    }
    void Step() { world_.Step(kPileStep, 8, 3); }

    b2World world_{{0, -9.81f}};
};

}  // namespace

Case::Case(std::string name, double bound, std::function<double()> run)
    : name(std::move(name)), bound(bound), run(std::move(run)) {
    // The list keeps this address, so a case must stay in place for as long as the list is used.
    // `this->name` is needed because the parameter `name` has been moved from.
    Cases().insert(std::ranges::upper_bound(Cases(), this->name, {}, &Case::name), this);
}

const std::vector<const Case*>& Case::All() {
    return Cases();
}

double Measure(int calls, const std::function<void()>& work) {
    Yardstick yardstick;
    double bestYardstick = std::numeric_limits<double>::max();
    double bestWork = bestYardstick;
    for (int batch = 0; batch < kBatches; ++batch) {
        bestYardstick = std::min(bestYardstick, yardstick.TimeBatch());
        // `work` runs 30 × `calls` times on the same scene, so it should leave the scene about as
        // costly as it found it.
        bestWork = std::min(bestWork, SecondsPerCall(calls, work));
    }
    return bestWork / bestYardstick;
}

double YardstickSeconds() {
    Yardstick yardstick;
    double best = yardstick.TimeBatch();
    for (int batch = 1; batch < kBatches; ++batch) best = std::min(best, yardstick.TimeBatch());
    return best;
}

std::vector<Circle> PileCircles() {
    constexpr int kCount = 150, kColumns = 7;
    // The fixed seed gives the same pile on every call, so separately built piles can be compared.
    RandomStream random(1);
    std::vector<Circle> circles;
    for (int i = 0; i < kCount; ++i) {
        // Columns run from -3 to 3, so a circle reaches at most 3.66 + 0.1 + 0.6 = 4.36, inside
        // the walls' faces at 4.5.
        const float x = float(i % kColumns - kColumns / 2) * 1.22f + random.Range(-0.1f, 0.1f);
        circles.push_back({{x, 0.6f + float(i / kColumns) * 0.8f}, random.Range(0.2f, 0.6f)});
    }
    return circles;
}

std::vector<Wall> PileWalls() {
    return {{{0, -0.5f}, {11, 1}}, {{-5, 7}, {1, 14}}, {{5, 7}, {1, 14}}};
}

}  // namespace corvenly::bench
