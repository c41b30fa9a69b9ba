/*
 * Puts pieces into the arena. TakePiece draws one from the pool, Place gives it a shadow and
 * switches its physics on, and Spawn stamps it, lights its fuse if it is a bomb and lists it with
 * its class. Enter adds a push from a side door, while Drop picks a random spot high up. The
 * public spawners choose the templates and the way in, and Repeat spaces their calls over time.
 */
#include "ballmode/blasts/Counter.h"
#include "ballmode/field/Sounds.h"
#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "ballmode/pieces/ChecklittlebollHit.h"
#include "ballmode/pieces/Shadows.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Prelude.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/GameObjectPool.h"

namespace corvenly {
namespace {

using Field = SpwanLittleBoll_2D;

/// How a class of piece arrives.
struct Arrival {
    // A pointer to member, so the constants below can name a list without having a field at hand.
    PieceList Field::*list;
    bool stamped;    ///< takes a spawn order and an activation time, which decide who wins a merge
    bool preplaced;  ///< see `isInitedBoll`
};

constexpr Arrival kBall{&Field::allExitxiaoqiuDic, true, true};
constexpr Arrival kBomb{&Field::allExitZHAYAODic, true, false};
constexpr Arrival kMachine{&Field::allExitYAOJIANGJI, true, true};
// A bonus biscuit is stamped, whereas SpwanBinggan drops its biscuits as kStone, without a stamp.
// Both kinds share the stones' list.
constexpr Arrival kBonusBiscuit{&Field::allExitStoneDic, true, true};
constexpr Arrival kStone{&Field::allExitStoneDic, false, true};

/// A side entry, and the push across that a piece gets there.
struct Door {
    Ref<GameObject> Field::*point;
    float push;
};

constexpr Door kLeft{&Field::startSpwapos1, 1000};
constexpr Door kRight{&Field::startSpwapos2, -1000};
/// By the number in the batch; later bombs appear in the middle of the arena.
constexpr Door kBombDoors[]{kLeft, kRight, {&Field::startSpwapos1, -1000}, kRight};
constexpr float kPushDown = -500;

const Vec3 kOutOfSight{0, 10000, 0};

Door RandomDoor() {
    return Random::Range(0, 2) == 1 ? kLeft : kRight;
}

// Number 0 enters on the left and all later ones on the right.
Door FirstFromLeft(int index) {
    return index == 0 ? kLeft : kRight;
}

GameObject& Spawn(Field& field, const Arrival& arrival, const Template& source, const Template& shadow, Vec3 position) {
    GameObject& piece = field.Place(source, shadow, position);
    auto& hit = piece.Need<ChecklittlebollHit>();
    hit.isInitedBoll = arrival.preplaced;
    if (arrival.stamped) {
        // Counted up before use, so the first piece after a restart of the count gets 1.
        hit.spwanOrder = ++field.SpwanOder;
        hit.SetExitTIME();
    }
    // A bomb that arrives here burns from the start, unlike one waiting in the cannon.
    if (auto* bomb = piece.Get<Counter>()) bomb->SetInit();
    (field.*arrival.list).push_back(piece);
    return piece;
}

void Enter(Field& field, const Arrival& arrival, const Template& source, const Template& shadow, Door door) {
    GameObject& piece = Spawn(field, arrival, source, shadow, (field.*door.point)->position());
    piece.Need<Rigidbody2D>().AddForce({door.push, kPushDown});
    arenasound::PieceEnters();
}

void Drop(Field& field, const Template& source, const Template& shadow) {
    // In the parent's own units: x from -200 to 199 and y from 300 to 400. The piece gets no push
    // and makes no entry sound.
    const Vec3 local{Random::Range(-200, 200), Random::Range(300, 401), 0};
    Spawn(field, kStone, source, shadow, field.littleBollParaqnt->TransformPoint(local));
}

GameObject& TakeUnder(GameObject& parent, const Template& source, Vec3 position) {
    GameObject& taken = GameObjectPool::Instance().CreateObject(source, position, kNoRotation);
    // A pooled object may still hang under the parent of its last use.
    if (taken.parent() != &parent) taken.SetParent(&parent);
    return taken;
}

}  // namespace

GameObject& Field::TakePiece(const Template& piece, Vec3 position) {
    GameObject& taken = TakeUnder(*littleBollParaqnt, piece, position);
    // Set at each taking, since a reused piece may carry another weight.
    taken.Need<Rigidbody2D>().gravityScale = systemweight;
    return taken;
}

void Field::GiveShadow(GameObject& piece, const Template& itsShadow) {
    // Starts far away, so the shadow is not seen in a wrong place before it is tied to its piece.
    GameObject& taken = TakeUnder(*littleBollParaqnt, itsShadow, kOutOfSight);
    // Every shadow lies behind every piece. That of a fired piece stays here too rather than going under the cannon,
    // whose layer is drawn over the pile.
    taken.SetSiblingIndex(0);
    // The link runs both ways: the shadow follows the piece, and the piece can find its shadow.
    taken.Need<FollowObj>().SetInit(piece);
    piece.Need<FollowShadow>().followShadow = taken;

    // The shadow's size rules. It replaces the preview size from the cannon and keeps the collider
    // equal to what is drawn.
    const Vec2 size = RectOf(taken).size();
    RectOf(piece).SetSize(size);
    piece.Need<Collider2D>().size = size;
}

GameObject& Field::Place(const Template& piece, const Template& itsShadow, Vec3 position) {
    GameObject& placed = TakePiece(piece, position);
    GiveShadow(placed, itsShadow);
    // It may have been waiting in the cannon when the last level ended.
    placed.Need<ChecklittlebollHit>().isFashechulai = false;
    // FirstSpwanXIAOQIU switches physics off for a waiting piece, and the pool may hand that same
    // piece out here.
    placed.Need<Rigidbody2D>().simulated = true;
    return placed;
}

void Field::SpwanBall(int xiaoqiuIndex) {
    Enter(*this, kBall, kindsOfxiaoqiu.at(xiaoqiuIndex), kindsOfXiaoqiuShadows.at(xiaoqiuIndex), RandomDoor());
}

void Field::SpwanRewardStone(int stoneIndex) {
    Enter(*this, kStone, kindsOfStone.at(stoneIndex), kindsOfStoneShadows.at(stoneIndex), RandomDoor());
}

void Field::SpwanYAOJIANGJI(int xiaoqiuIndex) {
    Enter(*this, kMachine, YAOJIANGJI, shadowYAOJIANGJI, FirstFromLeft(xiaoqiuIndex));
}

void Field::SpwanADBinggan(int xiaoqiuIndex) {
    Enter(*this, kBonusBiscuit, binggan, bingganshadow, FirstFromLeft(xiaoqiuIndex));
}

void Field::SpwanADZHAOYAO(int xiaoqiuIndex) {
    SpwanYAOJIANGJIZHAYAO(ZHAOYAO, shadowZHAYAO, xiaoqiuIndex);
}

void Field::SpwanYAOJIANGJIZHAYAO(const Template& zhayao, const Template& itsShadow, int xiaoqiuIndex) {
    // Of six bombs, numbers 0 to 3 use the doors, while 4 and 5 appear at the origin without push
    // or sound. The cast turns a negative number into a huge one, which also ends up there.
    if (size_t(xiaoqiuIndex) < std::size(kBombDoors))
        Enter(*this, kBomb, zhayao, itsShadow, kBombDoors[xiaoqiuIndex]);
    else
        Spawn(*this, kBomb, zhayao, itsShadow, Vec3(0));
}

void Field::SpwanStone(int stoneIndex) {
    Drop(*this, kindsOfStone.at(stoneIndex), kindsOfStoneShadows.at(stoneIndex));
}

void Field::SpwanGoldStone(int stoneIndex) {
    Drop(*this, kindsOfGoldStone.at(stoneIndex), kindsOfGoldStoneShadows.at(stoneIndex));
}

void Field::SpwanBinggan(int) {
    Drop(*this, binggan, bingganshadow);
}

void Field::SpwanStarBall(int) {
    // Borrows the first stone's shadow and so takes its size. It is listed as a stone, so bombs
    // treat it as one.
    Drop(*this, starBall, kindsOfStoneShadows.at(0));
}

void Field::SpwanBall2(int xiaoqiuIndex) {
    // The funnel must exist by now; SpwanInitLoudou makes it for levels that have one.
    const Vec3 exit = loudou->Need<ChecklittlebollHit>().loudouchulaiPOS->position();
    // The same number serves as index for the ball and as ScaleEnum key for the shadow, so both
    // tables must keep the same order.
    Spawn(*this, kBall, allkindsOfxiaoqiu.at(xiaoqiuIndex), allShadowDic.at(ScaleEnum(xiaoqiuIndex)), exit);
}

void Field::SpwanBallFromLoudou(int xiaoqiuIndex, Vec3 startPos, Vec3 startscale, GameObject& parant) {
    GameObject& ball =
        Spawn(*this, kBall, allkindsOfxiaoqiu.at(xiaoqiuIndex), allShadowDic.at(ScaleEnum(xiaoqiuIndex)), startPos);
    // Spawn has just added this ball at the end, so nothing may touch the list between the two.
    // Until it is listed again, a bomb's push passes it by.
    allExitxiaoqiuDic.pop_back();  // listed once it has grown
    auto& hit = ball.Need<ChecklittlebollHit>();
    // Holds the place of the real kind, which is set from the number when the growth ends.
    hit.myType = BollEnum::INTOLOUDOU;
    ball.SetParent(&parant, false);
    TweenLocalMoveY(ball, 0, 1);

    const auto grow = [&](GameObject& object) {
        // From a fifth of its size, so a scale of 1 starts at 0.2. Ball and shadow grow over the
        // same second and stay matched.
        object.SetLocalScale(startscale / 5.0f);
        return TweenScale(object, startscale, 1);
    };
    grow(*ball.Need<FollowShadow>().followShadow);
    // Runs after this method has returned, so the number is captured by copy.
    grow(ball).OnComplete([this, &ball, &hit, xiaoqiuIndex] {
        allExitxiaoqiuDic.push_back(ball);
        hit.myType = BollEnum(xiaoqiuIndex);
        ball.SetParent(littleBollParaqnt.get(), false);
    });
}

Routine Field::Repeat(int count, float gap, std::function<void(int)> spawn) {
    for (int i = 0; i < count; ++i) {
        // Waits before the first piece too: three pieces with a gap of 0.1 arrive after about 0.1,
        // 0.2 and 0.3 seconds. A count of 0 or less ends at once.
        co_await Seconds(gap);
        spawn(i);
    }
}

}  // namespace corvenly
