#pragma once

#include "content/theme/Frames.h"

namespace corvenly {

class SpwanLittleBoll_2D;

/// Where things are in the ball arena, in canvas units from the middle of the screen.
namespace arena {
inline constexpr float kHalfWidth = 490;  ///< to the inner face of a side wall
inline constexpr float kFloor = -840;
}  // namespace arena

/// Builds the arena, its cannon and the start banners as the rearmost layer of the canvas. It takes no taps from the
/// UI.
SpwanLittleBoll_2D& BuildArena(const kit::CanvasLayers& canvas);

/// The pieces' pictures, for panels that show them.
namespace pieceart {
inline constexpr Art kBalls[]{"arena/ball_small", "arena/ball_middle", "arena/ball_blue",
                              "arena/ball_big",   "arena/ball_huge",   "arena/ball_football"};
inline constexpr Art kCrossBomb = "arena/bomb_cross";
inline constexpr Art kDynamite = "arena/bomb_dynamite";
inline constexpr Art kMine = "arena/bomb_mine";
inline constexpr Art kNuke = "arena/bomb_nuke";
inline constexpr Art kStones[]{"arena/stone_small", "arena/stone_middle", "arena/stone_big"};
inline constexpr Art kGoldStones[]{"arena/gold_small", "arena/gold_middle", "arena/gold_big"};
inline constexpr Art kStarBall = "arena/star_ball";
inline constexpr Art kBiscuit = "arena/biscuit";
inline constexpr Art kSlotMachine = "arena/slot_machine";
inline constexpr Art kFunnel = "arena/funnel";
}  // namespace pieceart

}  // namespace corvenly
