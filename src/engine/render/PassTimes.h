#pragma once

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/render/FrameCounts.h"

namespace corvenly {

/// With CORVENLY_PASS_TIMES set, waits for the driver after each pass and prints the milliseconds that each took,
/// averaged over a few hundred frames. Waiting changes the total, so the figures are a profile, not a speed.
class PassTimes {
public:
    /// The pass that has just been handed to the driver.
    void Lap(const char* pass);
    /// Before a frame's first pass.
    void Start();
    void EndFrame(const FrameCounts& counts);

private:
    static constexpr int kFrames = 300;
    const bool on_ = std::getenv("CORVENLY_PASS_TIMES") != nullptr;
    std::map<std::string, double> totals_;
    std::chrono::steady_clock::time_point last_;
    int frames_ = 0, drawCalls_ = 0;
    long triangles_ = 0;
};

/// The process's one profile.
PassTimes& Laps();

}  // namespace corvenly
