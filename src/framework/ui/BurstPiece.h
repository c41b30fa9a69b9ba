#pragma once

#include "engine/scene/GameObject.h"

namespace corvenly {

/// Between two pieces of a burst of coins or shots.
inline constexpr float kBurstPieceGapSeconds = 0.04f;

/// Takes a piece from the pool and tosses it from the centre of the burst to a random place nearby.
GameObject& ScatterBurstPiece(const Template& piece, GameObject& burst);

}  // namespace corvenly
