#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace corvenly {

class Text;

/// On the text that rises from a broken stone. Whoever makes the object destroys it.
class HitStoneFlyWords : public Component {
public:
    /// From the middle of its layer to the inner face of either side wall, in the layer's units; 0 for no walls.
    float wallDistance = 0;

    /// Shows an amount of money, which rises and fades. Beside a wall it starts far enough in to stay clear of it.
    /// A label that would cover one still readable starts at the nearest free place beside or above its stone.
    void SetWord(const std::string& word);

private:
    static constexpr float kStillReadable = 0.3f;  ///< the opacity under which a fading label may be covered

    Vec3 ClearPlace(const Text& text) const;
};

}  // namespace corvenly
