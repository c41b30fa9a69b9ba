#pragma once

#include "ballmode/blasts/Explosive.h"

namespace corvenly {

/// On every ball and bomb: the small blast of a merge (hebing). It breaks stones and soil, and pushes nothing.
/// It goes off with the merge, never by its fuse.
class HebingCounter : public Explosive {
public:
    float increaseRudios = 0;  ///< what the piece's kind adds to the reach

    /// Works out the reach, which counts from the piece's rim.
    void SetExploedridus();
    /// Blasts where the piece is, or last was.
    void Exploed() override;
    void Reset() override { increaseRudios = 0; }
};

}  // namespace corvenly
