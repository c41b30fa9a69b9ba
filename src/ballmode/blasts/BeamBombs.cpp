/*
 * Runs bombs that clear the field with beams. When the fuse ends, a routine switches the beams on
 * and waits; meanwhile the beam components list the stones and balls they touch on the parent
 * bomb, and stones that are to split do so at the touch. Then `Exploed` removes the listed pieces,
 * resets the bomb and takes it off the field. The dynamite has its own `Exploed`, which also pays,
 * hits fences and pushes pieces.
 */
#include "ballmode/blasts/BeamBombs.h"

#include "ballmode/blasts/Breaking.h"
#include "ballmode/field/Sounds.h"
#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "ballmode/pieces/ChecklittlebollHit.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"

namespace corvenly {
namespace {

using Field = SpwanLittleBoll_2D;

constexpr StoneRule kVanishing{};
constexpr StoneRule kDynamiteBlast{.pays = true, .puff = Puff::NotGold};
constexpr float kBeamSeconds = 0.3f;
constexpr float kDynamiteBeamSeconds = 0.1f;

}  // namespace

void BeamBomb::Reset() {
    Counter::Reset();
    SwitchBeams(false);
    needRemovedStoneDic.clear();
    needRemovedXiaoqiuDic.clear();
}

void BeamBomb::SwitchBeams(bool on) {
    for (const Ref<GameObject>& beam : {leftCheckLength, rightCheckLength, upCheckLength, downCheckLength}) {
        // A solid beam switches its own collider off at its first contact, so the collider must be
        // enabled again here for the next use.
        beam->Need<Collider2D>().SetEnabled(on);
        beam->SetActive(on);
    }
}

void BeamBomb::FuseEnded() {
    StartRoutine(Wait2Exploed(kBeamSeconds));
}

Routine BeamBomb::Wait2Exploed(float seconds) {
    // A closing fail panel lets every fuse count on; this one must not end a second time.
    alltime = 3;
    StartDaoguan();
    co_await Seconds(seconds);
    Exploed();
}

// The bomb's list is left empty, so a second call returns nothing. Of three taken pieces, one of
// them inactive by now, two are returned.
PieceList BeamBomb::HandOver(PieceList& taken) {
    std::erase_if(taken, [](const Ref<GameObject>& piece) { return !piece || !piece->activeSelf(); });
    return std::exchange(taken, {});
}

void BeamBomb::RemoveTaken() {
    BreakStones(HandOver(needRemovedStoneDic), kVanishing);
    for (const Ref<GameObject>& ball : HandOver(needRemovedXiaoqiuDic)) Field::Instance().Remove(*ball);
}

// Removal has to come first, since `Reset` clears both lists; the other way round, stones already
// split would stay beside their fragments.
void BeamBomb::Defuse() {
    RemoveTaken();
    Reset();
}

void BeamBomb::Exploed() {
    Waitfoe3ifGotZHAYAO();
    Playtexiao();
    Defuse();
    Field::Instance().Remove(object());
}

void ZHAYAOMiddle::Reset() {
    BeamBomb::Reset();
    object().Need<ChecklittlebollHit>().isExploeding = false;
}

void ZHAYAOMiddle::FuseEnded() {
    object().Need<ChecklittlebollHit>().isExploeding = true;
    TweenMoveX(object(), object().position().x + 0.1f, 0.05f);
    StartRoutine(Wait2Exploed(kDynamiteBeamSeconds));
}

void ZHAYAOMiddle::Exploed() {
    Field& field = Field::Instance();
    Log::Info("zhadangeshu______________________{}", ++zhadangeshu);
    Waitfoe3ifGotZHAYAO();
    Playtexiao();
    Bang();

    BreakStones(HandOver(needRemovedStoneDic), kDynamiteBlast);
    RefreshProgress();
    for (const Ref<GameObject>& ball : HandOver(needRemovedXiaoqiuDic)) {
        field.ShowEffect(field.qiuxiaoshi, ball->position());
        field.Remove(*ball);
    }

    OpenSlotMachine(true);
    for (const Ref<GameObject>& stone : field.allExitStoneDic) {
        // The list now includes the fragments that `BreakStones` has just added. A stone at
        // exactly `exploedRidus` is passed over like the nearer ones.
        if (DistanceTo(*stone) <= exploedRidus) continue;
        Push(*stone);
        arenasound::StoneBreaks();
    }
    PushBalls();
    HitFences(object().position(), exploedRidus, FenceRule::Dynamite, exploedliliang);
    Reset();
    field.Remove(object());
}

BeamBomb& ZYMiddleheck::zhayao() const {
    return object().parent()->Need<BeamBomb>();
}

void ZYMiddleheck::TakeStone(GameObject& stone, bool splitsGold) {
    auto& piece = stone.Need<ChecklittlebollHit>();
    // The flag lets a stone be taken once, even where two beams cross it, and keeps it out of
    // `FreeStonesWithin`.
    if (std::exchange(piece.isIneXPLOED, true)) return;
    zhayao().needRemovedStoneDic.push_back(stone);
    if (splitsGold || !IsGoldStone(piece.scaleType)) SplitStone(stone, piece.scaleType);
    CollectStar(stone);
}

void ZYMiddleheck::OnTrigger2D(Collider2D& other) {
    const auto* piece = other.object().Get<ChecklittlebollHit>();
    if (piece && piece->myType == BollEnum::NONE) TakeStone(other.object(), false);
}

void ZYMiddleheck::OnContact2D(const Contact2D& contact) {
    // Comes before the checks, so a touch on a bomb or the funnel uses up the beam as well.
    contact.own.SetEnabled(false);
    GameObject& touched = contact.other.object();
    const auto* piece = touched.Get<ChecklittlebollHit>();
    // The funnel is no pooled piece and stays for the whole level.
    if (!piece || IsBomb(piece->myType) || piece->myType == BollEnum::LOUDOW) return;
    if (piece->myType == BollEnum::NONE)
        TakeStone(touched, true);
    else
        zhayao().needRemovedXiaoqiuDic.push_back(touched);
}

}  // namespace corvenly
