/*
 * Turns physics contacts into game events for one piece. A first contact sounds once for a fired
 * ball, the outer wall consumes the piece, and two balls of equal kind and tier go to `Merge`. A
 * ball resting in the funnel's mouth is taken through it by `PassFunnel`. `SetExitTIME` must have
 * run beforehand, because merging compares its time stamp and the funnel uses the kind it
 * recorded.
 */
#include "ballmode/pieces/ChecklittlebollHit.h"

#include "ballmode/field/Sounds.h"
#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "ballmode/pieces/Merge.h"
#include "ballmode/pieces/Shadows.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace corvenly {
namespace {

constexpr float kFunnelMouth = 60;  ///< canvas units to either side of its middle
const Vec3 kInsideFunnel{100000};

}  // namespace

void ChecklittlebollHit::SetExitTIME() {
    recordType = myType;
    object().SetActive(true);
    object().Need<Rigidbody2D>().simulated = true;
    exitTime = Time::now();
}

void ChecklittlebollHit::OnContact2D(const Contact2D& contact) {
    // The exchange clears the flag, so that later contacts stay silent. It comes before the test
    // below and therefore also happens while the field is being built.
    if (std::exchange(isFashechulai, false)) arenasound::Play(AudioType::球撞击);
    SpwanLittleBoll_2D& field = SpwanLittleBoll_2D::Instance();
    if (field.isInit || myType == BollEnum::NONE) return;

    if (contact.other.tag() == arenatag::kOuterWall) {
        Consume(*this);
    } else if (contact.other.tag() == arenatag::kBall) {
        auto& other = contact.other.object().Need<ChecklittlebollHit>();
        // Both pieces must be free to merge: running, not in another merge and not about to
        // explode.
        if (other.myType != myType || other.scaleType != scaleType || !canMerge() || !other.canMerge()) return;
        // Both are marked while `Merge` runs, so that a contact handled in the meantime cannot
        // merge either of them a second time.
        isHited = other.isHited = true;
        Merge(*this, other);
        isHited = other.isHited = false;
    }
}

void ChecklittlebollHit::OnContactStay2D(const Contact2D& contact) {
    SpwanLittleBoll_2D& field = SpwanLittleBoll_2D::Instance();
    const GameObject& funnel = contact.other.object();
    if (&funnel != field.loudou.get() || !IsBall(myType)) return;
    const Vec3 position = object().position();
    // The ball's middle must lie less than 60 units from the funnel's and, by the next test, above
    // it. Touching the outside or the underside does nothing.
    if (std::abs(object().localPosition().x - funnel.localPosition().x) >= kFunnelMouth) return;
    if (position.y <= funnel.position().y) return;

    field.ShowEffect(field.qiuxiaoshi, Vec3(contact.other.ClosestPoint(position), 0));
    StartRoutine(PassFunnel());
}

Routine ChecklittlebollHit::PassFunnel() {
    SpwanLittleBoll_2D& field = SpwanLittleBoll_2D::Instance();
    const Ref<GameObject> exit = field.loudou->Need<ChecklittlebollHit>().loudouchulaiPOS;
    const auto announce = [&] {
        field.ShowEffect(field.qiuxiaoshi, exit->position());
        arenasound::Play(AudioType::生成球);
    };

    // Out of the world meanwhile, or two balls that enter together would merge in there.
    auto& body = object().Need<Rigidbody2D>();
    // With physics off, the contact that started this routine also stops repeating, so one entry
    // does not start several passes.
    body.simulated = false;
    object().SetPosition(kInsideFunnel);
    co_await Seconds(0.2f);
    object().SetPosition(exit->position());
    body.simulated = true;
    announce();

    co_await Seconds(0.5f);
    // The ball itself came out half a second earlier; this asks the field for a second one of the
    // kind recorded by `SetExitTIME`.
    field.SpwanBall2(int(recordType));
    announce();
}

void ChecklittlebollHit::LouDouSpwanBall(GameObject& jinruloudoudeqiu, BollEnum xiaoqiuleixing) {
    TweenMoveY(jinruloudoudeqiu, jinruloudoudeqiu.localPosition().y + 20, 1);
    TweenScale(jinruloudoudeqiu, 1, 1);
    // The shadow is an object of its own and does not follow the ball's scale, so it gets the same
    // tween.
    TweenScale(*jinruloudoudeqiu.Need<FollowShadow>().followShadow, 1, 1);
    SpwanLittleBoll_2D::Instance().SpwanBall(int(xiaoqiuleixing));
}

}  // namespace corvenly
