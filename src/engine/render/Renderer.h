#pragma once

#include <memory>
#include <vector>

#include "engine/render/FrameCounts.h"
#include "engine/render/Texture.h"

namespace corvenly {

/// Draws the current engine's scene with the GL ES 3 context that is current throughout its life. A frame is: the
/// screen painters' list, the cameras whose textures that list shows, the screen cameras, then the list itself.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws into a picture of its own, of that many real pixels.
    FrameCounts Draw(glm::ivec2 size);
    /// Draws straight into the window's framebuffer, at that place and size, with black around it.
    FrameCounts DrawOnWindow(glm::ivec2 origin, glm::ivec2 size);
    /// The picture that `Draw` made, row by row from the top.
    std::vector<Pixel> ReadPixels() const;

private:
    class Passes;
    std::unique_ptr<Passes> passes_;
};

}  // namespace corvenly
