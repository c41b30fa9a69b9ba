/*
 * Breaks the stones and hits the soil around a merge, over a reach that grows with the piece's
 * kind. SetExploedridus has to run before Exploed, which ends by clearing the growth.
 */
#include "ballmode/blasts/HebingCounter.h"

#include "ballmode/blasts/Breaking.h"
#include "ballmode/pieces/ChecklittlebollHit.h"
#include "engine/physics2d/Physics2D.h"

namespace corvenly {
namespace {

constexpr StoneRule kMergeBlast{.pays = true, .splits = true, .puff = Puff::All};
/// Fences are measured from the corner of the piece's box.
constexpr float kToCorner = 1.414f;

}  // namespace

void HebingCounter::SetExploedridus() {
    const auto& collider = object().Need<Collider2D>();
    const float step = collider.rounded() ? 0.2f : 0.3f;
    // Adds to what is there, so two calls without a Reset between them count the kind twice. A
    // rounded piece of kind number 1 and width 1 gets 0.4 + 0.5 = 0.9.
    increaseRudios += float(int(object().Need<ChecklittlebollHit>().myType) + 1) * step;
    exploedRidus = increaseRudios + collider.size.x * 0.5f;
}

void HebingCounter::Exploed() {
    const Vec3 centre = object().position();
    const float halfWidth = object().Need<Collider2D>().size.x * 0.5f;
    HitFences(centre, exploedRidus + halfWidth * kToCorner, FenceRule::SoilOnly);

    PieceList stones = FreeStonesWithin(centre, exploedRidus + halfWidth);
    // Biscuits are spared.
    std::erase_if(stones, [](const Ref<GameObject>& stone) {
        return stone->Need<ChecklittlebollHit>().scaleType == ScaleEnum::BINGGAN;
    });
    BreakStones(stones, kMergeBlast);
    RefreshProgress();
    Reset();
}

}  // namespace corvenly
