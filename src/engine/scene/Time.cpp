/*
 * Reads and sets the clock of the current World, looked up afresh on each call, and works out the
 * date.
 */
#include "engine/scene/Time.h"

#include "engine/scene/Engine.h"
#include "engine/scene/World.h"

namespace corvenly::Time {
namespace {

Clock& clock() {
    return World::Current().clock;
}

}  // namespace

// clang-format off
float delta() { return clock().delta; }
float unscaledDelta() { return clock().unscaledDelta; }
double now() { return clock().now; }
double unscaledNow() { return clock().unscaledNow; }
double fixedNow() { return clock().fixedNow; }
// With now at 1.03, the last step at 1.02 and a step of 0.02, this gives 0.5.
float stepFraction() { return Clamp01(float(now() - fixedNow()) / fixedStep()); }
int64_t frame() { return clock().frame; }

float scale() { return clock().scale; }
void SetScale(float scale) { clock().scale = std::max(0.0f, scale); }
float fixedStep() { return clock().fixedStep; }
// The lower bound keeps the divisor in stepFraction above zero.
void SetFixedStep(float seconds) { clock().fixedStep = std::max(0.0005f, seconds); }
int targetFrameRate() { return clock().targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { clock().targetFrameRate = std::max(1, framesPerSecond); }
// clang-format on

std::chrono::system_clock::time_point wallClock() {
    using namespace std::chrono;
    const EngineSettings& settings = Engine::Current().settings();
    if (settings.wallClock) return settings.wallClock();
    // Unscaled time drives the simulated date, so changing the time scale doesn't slow it.
    return settings.simulatedStart + duration_cast<system_clock::duration>(duration<double>(unscaledNow()));
}

}  // namespace corvenly::Time
