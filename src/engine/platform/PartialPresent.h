#pragma once

#include <span>

#include "engine/render/Texture.h"

struct SDL_Window;

namespace corvenly {

/// Shows parts of a window's back buffer on the window without swapping, where the window system offers it (an X
/// window whose context has the copy of a sub-buffer): the back buffer then keeps what it holds, and a frame in which
/// little changed need draw and send only that little.
class PartialPresent {
public:
    explicit PartialPresent(SDL_Window* window);
    bool offered() const { return copy_ != nullptr; }
    /// Each part, in the window's pixels from the bottom left. Only when offered.
    void Show(std::span<const PixelRect> parts) const;

private:
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    Copy copy_ = nullptr;
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
};

}  // namespace corvenly
