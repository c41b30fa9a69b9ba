#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/Texture.h"

namespace corvenly {

/// What the screen's list drew last, triangle by triangle, and where. On a picture kept from frame to frame, as the
/// opening page's in software, the next frame need draw again only where a triangle is new or gone: one that differs
/// in its corners, its texture or what was written into it, its clip or how it is drawn, or that comes in another
/// order among the others.
class ListChanges {
public:
    /// A triangle as the list draws it: all that decides its pixels, and the pixels of the target that it may touch.
    struct Seen {
        size_t signature;
        PixelRect pixels;
    };

    /// Where the list of `now` may draw other pixels than the last one noted, as boxes that may overlap; notes `now`.
    /// All of a target of `size` when none was noted since `Forget`.
    std::vector<PixelRect> Since(std::vector<Seen> now, glm::ivec2 size);
    void Forget() { noted_ = false; }

private:
    bool noted_ = false;
    std::vector<Seen> last_;
};

/// Boxes that together cover `boxes`: those whose join adds few pixels are joined, and then the two whose join adds
/// the fewest, until at most `most` are left.
std::vector<PixelRect> JoinedBoxes(std::vector<PixelRect> boxes, size_t most);

/// Pixels that a box covers.
inline long long AreaOf(const PixelRect& box) {
    return (long long)box.width * box.height;
}

}  // namespace corvenly
