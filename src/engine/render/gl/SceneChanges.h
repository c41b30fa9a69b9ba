#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/gl/View.h"

namespace corvenly {

/// What the screen's scene was last filmed from: each mesh in view and each shadow that fell into view, and where on
/// the screen they stood. A software rasteriser's time goes with the pixels it fills, and on a screen where a few
/// things move, as the menu's fairground, the next film need redraw only the part of the screen where they are.
class SceneChanges {
public:
    /// Where `view` differs from the last one noted: which parts of a target of `size` pixels may show anything other
    /// than they did, each grown by `margin` pixels all round, as at most `most` boxes that may overlap. None when
    /// nothing may; no list when all may, as when the camera or the look changed, there are particles or lines, or
    /// some shadows went without for want of room. Notes `view`. `shadowsCut` says whether the shadows of this film
    /// or of the last went without some of their casters.
    std::optional<std::vector<PixelRect>> Since(const View& view, glm::ivec2 size, int margin, bool shadowsCut,
                                                size_t most);
    /// Leaves in `view` only the meshes that may show within `part` of a target of `size` pixels.
    static void KeepTo(View& view, const PixelRect& part, glm::ivec2 size);
    /// The next film draws all, as after one that was not noted.
    void Forget() { filmed_ = false; }

private:
    /// Where on the screen something stood, from -1 to 1 on both axes: low x, low y, high x, high y.
    using Area = Vec4;
    struct Seen {
        size_t signature;
        Area area;
    };
    using Seens = std::unordered_map<const MeshRenderer*, Seen>;

    bool filmed_ = false;
    bool cutBefore_ = false;
    size_t viewSignature_ = 0;
    AtmosphereLook look_;
    Seens meshes_, shadows_;
};

}  // namespace corvenly
