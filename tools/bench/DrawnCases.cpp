#include "Bench.h"
#include "RealWindow.h"

namespace corvenly::bench {
namespace {

/// 16.7 ms, a frame at 60 a second, on one core, at P = 0.2 ms.
constexpr double kBound = 83;

double DrawnRatio(std::string_view scene) {
    return DrawnFrameSeconds(scene) / YardstickSeconds();
}

const Case kTarget("drawn_target", kBound, [] { return DrawnRatio("target"); });
const Case kBall("drawn_ball", kBound, [] { return DrawnRatio("ball"); });
const Case kPlane("drawn_plane", kBound, [] { return DrawnRatio("plane"); });

}  // namespace
}  // namespace corvenly::bench
