#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace corvenly {

/// On the text that rises from a broken stone. Whoever makes the object destroys it.
class HitStoneFlyWords : public Component {
public:
    /// From the middle of its layer to the inner face of either side wall, in the layer's units; 0 for no walls.
    float wallDistance = 0;

    /// Shows an amount of money, which rises and fades. Beside a wall it starts far enough in to stay clear of it.
    void SetWord(const std::string& word);
};

}  // namespace corvenly
