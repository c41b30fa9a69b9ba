#pragma once

#include "engine/scene/Math.h"

namespace corvenly {

/// How a mesh's vertex colours are shaded.
struct Material {
    enum class Surface {
        Opaque,       ///< alpha is ignored
        Transparent,  ///< by vertex alpha times tint alpha; highlights stay bright, as on glass
        Additive,
    };

    Color tint = kWhite;
    Surface surface = Surface::Opaque;
    float shine = 0.15f;  ///< the least gloss of any vertex: 0 is matt cloth, 1 polished metal or glass
    bool unlit = false;   ///< shows its colours as they are
    bool fogged = true;   ///< turn off for a far backdrop or clouds
    bool doubleSided = false;
    /// Onto the `Atmosphere`'s ground. Free for the ground itself and other flat or sunken meshes, which cast none.
    bool castsShadow = true;

    bool operator==(const Material&) const = default;
};

}  // namespace corvenly
