/*
 * Adds up wall-clock time per named pass and, every `kFrames` frames, prints the averages to
 * stderr and starts over. `Start` must come before a frame's first `Lap`, since a lap is measured
 * from the time point that the last call of either stored.
 */
#include "engine/render/PassTimes.h"

#include <fmt/core.h>

#include "engine/render/gl/Gl.h"

namespace corvenly {

void PassTimes::Lap(const char* pass) {
    if (!on_) return;
    glFinish();
    const auto now = std::chrono::steady_clock::now();
    auto& total = totals_.try_emplace(pass, 0.0).first->second;
    total += std::chrono::duration<double, std::milli>(now - last_).count();
    last_ = now;
}

void PassTimes::Start() {
    if (!on_) return;
    glFinish();
    last_ = std::chrono::steady_clock::now();
}

void PassTimes::EndFrame(const FrameCounts& counts) {
    if (!on_) return;
    drawCalls_ += counts.drawCalls;
    triangles_ += counts.triangles;
    if (++frames_ < kFrames) return;
    std::string line = "a drawn frame's passes, ms:";
    // Divides by frames, not laps, so a pass lapped twice in a frame shows the sum of both.
    for (const auto& [pass, total] : totals_) line += fmt::format(" {} {:.2f}", pass, total / frames_);
    fmt::print(stderr, "{}; {} draws, {} triangles\n", line, drawCalls_ / frames_, triangles_ / frames_);
    totals_.clear();
    frames_ = drawCalls_ = 0;
    triangles_ = 0;
}

PassTimes& Laps() {
    static PassTimes laps;
    return laps;
}

}  // namespace corvenly
