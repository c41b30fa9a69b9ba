#include <fmt/core.h>

#include "Bench.h"
#include "RealWindow.h"

namespace corvenly::bench {
namespace {

/// 16.7 ms, a frame at 60 a second, where D is 1.37 ms: 15-core machine, software drawing on one thread.
constexpr double kBound = 12.2;

/// A drawn frame in D, measured in the same process just after it.
double DrawnRatio(std::string_view scene, glm::ivec2 window) {
    const DrawnFrame frame = DrawnFrameSeconds(scene, window);
    fmt::print(stderr, "drawn {} at {}: {:.2f} ms a frame, D = {:.3f} ms\n", scene, SizeText(window),
               frame.seconds * 1000, frame.fill * 1000);
    return frame.seconds / frame.fill;
}

constexpr glm::ivec2 kPhone{540, 960}, kFullHd{1080, 1920};

const Case kTarget("drawn_target", kBound, [] { return DrawnRatio("target", kPhone); });
const Case kBall("drawn_ball", kBound, [] { return DrawnRatio("ball", kPhone); });
const Case kPlane("drawn_plane", kBound, [] { return DrawnRatio("plane", kPhone); });
const Case kTarget1080("drawn_target_1080", kBound, [] { return DrawnRatio("target", kFullHd); });
const Case kBall1080("drawn_ball_1080", kBound, [] { return DrawnRatio("ball", kFullHd); });
const Case kPlane1080("drawn_plane_1080", kBound, [] { return DrawnRatio("plane", kFullHd); });

}  // namespace
}  // namespace corvenly::bench
