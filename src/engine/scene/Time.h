#pragma once

#include <chrono>
#include <cstdint>

/// The game's clocks, in seconds.
namespace corvenly::Time {

/// The frame's scaled duration; the step's length inside a physics step. May be 0.
float delta();
float unscaledDelta();
/// Scaled time since the start.
double now();
double unscaledNow();
/// Scaled time up to the last physics step.
double fixedNow();
/// How far the frame is from the last physics step to the next, 0..1.
float stepFraction();
int64_t frame();

float scale();
/// Holds from the next frame.
void SetScale(float scale);
float fixedStep();
void SetFixedStep(float seconds);
int targetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// The date and time outside the game; simulated under the test driver.
std::chrono::system_clock::time_point wallClock();

}  // namespace corvenly::Time
