#pragma once

#include "engine/scene/Math.h"

namespace corvenly {

/// The largest centred part of a window that has the screen's shape, in the window's real pixels.
struct Letterbox {
    explicit Letterbox(glm::ivec2 windowPixels);

    /// The screen point under a place given as 0..1 of the window from its top left, which is the same at any pixel
    /// density. A place on the bars gives a point outside the screen.
    Vec2 ToScreen(Vec2 windowFraction) const;
    Vec2 ToWindowFraction(Vec2 screen) const;

    glm::ivec2 window;
    glm::ivec2 size;
    glm::ivec2 origin;  ///< from the bottom left
};

}  // namespace corvenly
