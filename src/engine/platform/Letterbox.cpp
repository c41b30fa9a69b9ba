/*
 * Fits the screen into a window by the smaller of the two scales and converts points both ways,
 * the two conversions being inverses.
 */
#include "engine/platform/Letterbox.h"

#include <algorithm>

namespace corvenly {
namespace {
const Vec2 kScreen(kScreenWidth, kScreenHeight);
}

// At least one pixel each way, so that a window of size zero causes no division by zero.
Letterbox::Letterbox(glm::ivec2 windowPixels) : window(glm::max(windowPixels, 1)) {
    const Vec2 fit = Vec2(window) / kScreen;
    size = glm::max(glm::ivec2(glm::round(kScreen * std::min(fit.x, fit.y))), 1);
    origin = (window - size) / 2;
}

Vec2 Letterbox::ToScreen(Vec2 windowFraction) const {
    // Fractions count down from the top, pixels up from the bottom: 0.25 in a window 400 high is
    // pixel 300.
    const Vec2 pixel = Vec2(windowFraction.x, 1 - windowFraction.y) * Vec2(window);
    return (pixel - Vec2(origin)) / Vec2(size) * kScreen;
}

Vec2 Letterbox::ToWindowFraction(Vec2 screen) const {
    const Vec2 share = (screen / kScreen * Vec2(size) + Vec2(origin)) / Vec2(window);
    return {share.x, 1 - share.y};
}

}  // namespace corvenly
