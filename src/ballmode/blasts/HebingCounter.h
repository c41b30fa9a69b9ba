#pragma once

#include "engine/scene/Component.h"

namespace corvenly {

/// On every ball and bomb: the small blast of a merge (hebing). It breaks stones and soil, and pushes nothing.
class HebingCounter : public Component {
public:
    float increaseRudios = 0;  ///< what the piece's kind adds to the reach
    float exploedRidus = 50;   ///< the reach from the piece's rim, in world units

    void SetExploedridus();
    /// Blasts where the piece is, or last was.
    void Exploed();
    void Reset() { increaseRudios = 0; }
};

}  // namespace corvenly
