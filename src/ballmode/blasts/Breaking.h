#pragma once

#include "ballmode/pieces/PieceKinds.h"
#include "engine/scene/Math.h"

/// What blasts do to stones and fences. The kinds of blast differ only in their `StoneRule` and `FenceRule`.
namespace corvenly {

/// Which of the stones taken leave a puff.
enum class Puff { None, Split, NotGold, All };

struct StoneRule {
    bool pays = false;    ///< money, a biscuit's shots, and progress for a small stone
    bool splits = false;  ///< and collects star balls; a beam has done both when it touched the stone
    Puff puff = Puff::None;
};

enum class FenceRule {
    SoilOnly,  ///< breaks soil outright, and nothing else
    Bomb,      ///< takes hit points from every material
    Dynamite,  ///< also from a piece of no material, and soil splinters like the rest
};

/// Those of a list whose centre is nearer than `radius`.
PieceList Within(const PieceList& pieces, Vec3 centre, float radius);
/// The same of the stone list, without the stones that a beam has already taken.
PieceList FreeStonesWithin(Vec3 centre, float radius);

/// Takes stones off the field, and lists the fragments in front of the older stones.
void BreakStones(const PieceList& stones, const StoneRule& rule);
void HitFences(Vec3 centre, float radius, FenceRule rule, int damage = 0);
/// Shows the level's progress on the battle panel.
void RefreshProgress();

/// Counts a star ball, once in a level, and sends its star to the battle panel. Ignores any other piece.
void CollectStar(GameObject& piece);
/// Leaves two stones of the next smaller size where a big or middle one is; false for any other. They wait in
/// `allExploadStoneDic`, and the stone itself stays.
bool SplitStone(GameObject& stone, ScaleEnum size);

inline void exploadBigStone(GameObject& stone) {
    SplitStone(stone, ScaleEnum::BIG);
}
inline void ExploadMiddleStone(GameObject& stone) {
    SplitStone(stone, ScaleEnum::MIDDLE);
}
inline void exploadBigGoldStone(GameObject& stone) {
    SplitStone(stone, ScaleEnum::GOLDSTONEBIG);
}
inline void ExploadMiddleGoldStone(GameObject& stone) {
    SplitStone(stone, ScaleEnum::GOLDSTONEMIDDLE);
}

}  // namespace corvenly
