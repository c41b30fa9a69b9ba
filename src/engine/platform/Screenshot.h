#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/FrameCounts.h"
#include "engine/render/Texture.h"

namespace corvenly {

/// A frame drawn without a window, and what it cost.
struct Screenshot : FrameCounts {
    static constexpr int kWidth = kScreenWidth / 2;
    static constexpr int kHeight = kScreenHeight / 2;

    std::vector<Pixel> pixels;  ///< row by row from the top
    glm::ivec2 size{kWidth, kHeight};

    /// The pixel under a screen point (1080x1920 from the bottom left).
    Pixel At(Vec2 screen) const;
    /// Makes missing folders; throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

/// Writes opaque pixels, row by row from the top, as `SavePng` does: whole, through a temporary file renamed over the
/// old one. Throws when the folder is not there or a link or anything but a plain file stands at the name.
void WritePng(const std::filesystem::path& file, const std::vector<Pixel>& pixels, int width);

/// Runs one frame of 1/60 s of the current engine and draws it offscreen at that size, into `png` too if one is named:
/// `TakeScreenshot("shots/menu.png").drawCalls`. The run's first call makes the graphics context, and throws if it
/// cannot.
Screenshot TakeScreenshot(const std::filesystem::path& png = {},
                          glm::ivec2 size = {Screenshot::kWidth, Screenshot::kHeight});

/// One frame drawn on each path.
struct PathScreenshots {
    Screenshot card, software;
};

/// As `TakeScreenshot`, but draws the one frame both as on a graphics card and as in software.
PathScreenshots TakeScreenshotOnBothPaths();

/// One frame drawn both ways that a scene brought up to a larger picture is filmed in software.
struct FilmScreenshots {
    Screenshot changed, whole;
};

/// As `TakeScreenshot` at `size`, but draws the one frame twice: filming the scene anew only where it changed since
/// the frame drawn before, and then filming all of it.
FilmScreenshots TakeScreenshotFilmedBothWays(glm::ivec2 size);

}  // namespace corvenly
