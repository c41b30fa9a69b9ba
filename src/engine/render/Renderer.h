#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/FrameCounts.h"
#include "engine/render/Texture.h"

namespace corvenly {

/// How a frame is drawn. On a graphics card the 3D scene is multisampled, and the window is shown each frame once it
/// is drawn. In software, where each sample costs as much as a pixel, the scene is drawn once a pixel and its edges
/// are smoothed as it is copied, and the window is shown a frame behind.
enum class DrawingPath { card, software };

/// Draws the current engine's scene with the GL ES 3 context that is current throughout its life. A frame is: the
/// screen painters' list, the cameras whose textures that list shows, the screen cameras, then the list itself.
class Renderer {
public:
    /// On the path that the context's driver and CORVENLY_DRAWING choose.
    Renderer();
    ~Renderer();

    DrawingPath path() const;
    /// From the next frame on. The pictures that a frame shows of other cameras are filmed again.
    void SetPath(DrawingPath path);

    /// Draws into a picture of its own, of that many real pixels.
    FrameCounts Draw(glm::ivec2 size);
    /// Shows what the window's framebuffer holds. In software, `parts` (in its pixels from the bottom left) are what
    /// changed since the picture shown before, and it may show only those; on a graphics card none are given, and it
    /// swaps. True when the framebuffer still holds the picture afterwards, as where parts are shown without a swap.
    using Present = std::function<bool(const std::vector<PixelRect>* parts)>;

    /// Draws straight into the window's framebuffer, at that place and size, with black around it. `present` shows
    /// what the window's framebuffer holds. A graphics card is given this frame and then shown it. A software
    /// rasteriser works through what it is given one thing after another, while the processor that gives it waits:
    /// there the last frame is shown once this frame's scene has been handed over, so that the two work at once, and
    /// the picture on the screen is one frame behind.
    FrameCounts DrawOnWindow(glm::ivec2 origin, glm::ivec2 size, const Present& present);
    /// The picture that `Draw` made, row by row from the top.
    std::vector<Pixel> ReadPixels() const;
    /// The next frame films all of the screen's scene anew. In software, a scene brought up to a larger picture is
    /// otherwise filmed anew only where something in it changed since the frame before.
    void FilmWholeScene();

private:
    class Passes;
    std::unique_ptr<Passes> passes_;
};

}  // namespace corvenly
