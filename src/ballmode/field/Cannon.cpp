/*
 * Turns taps into shots from the cannon. FirstSpwanXIAOQIU picks the next piece and holds it at
 * the waiting point; Fire takes it through Unload, launches it towards the tap and loads again
 * while shots remain. The choice lives in isFasheSHIZIXING and random between the two, and
 * zidanshangtang tells whether anything is loaded.
 */
#include "ballmode/blasts/Counter.h"
#include "ballmode/field/Sounds.h"
#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "ballmode/pieces/ChecklittlebollHit.h"
#include "ballmode/pieces/Shadows.h"
#include "core/state/GameManager.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Input.h"
#include "engine/scene/Prelude.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace corvenly {
namespace {

using Field = SpwanLittleBoll_2D;

const Vec2 kBallPreview{1, 1};
const Vec2 kBombPreview{1.5f, 1.05f};
// The barrel leans further than the shot: an aim of 0.5 radians, about 29 degrees, tilts it by 45,
// and from about 0.78 radians it rests at its limit.
constexpr float kBarrelDegreesPerRadian = 90;
constexpr float kBarrelLimit = 70;

/// Radians from straight down, positive to the right, as seen from the middle of the screen's top edge.
float AimAngle(Vec2 tap) {
    // A tap above the top edge counts as level with it, so no shot is aimed upwards.
    return std::atan2(tap.x - kScreenWidth * 0.5f, std::max(kScreenHeight - tap.y, 0.0f));
}

}  // namespace

void Field::Update() {
    const GameManager& game = GameManager::Instance();
    if (game.gameState != GameState::Battle || !Input::pointerPressed() || PressOnUi()) return;
    SpwanOder = 0;
    if (game.BulletNumber() <= 0 || !gamestart) return;
    // With an empty cannon the tap loads it and fires nothing.
    if (zidanshangtang == 0)
        FirstSpwanXIAOQIU();
    else
        Fire(Input::pointer());
}

void Field::Fire(Vec2 tap) {
    GameManager& game = GameManager::Instance();
    ShowEffect(qiuxiaoshi, spwanpoint->position());

    // Has to come before the flags are cleared below, since it uses them to find the loaded piece.
    GameObject& piece = Unload();
    if (isFasheSHIZIXING) {
        GiveShadow(piece, shadowSHIZIXING);
        allExitZHAYAODic.push_back(piece);
        piece.Need<Counter>().SetInit();
    } else {
        // A ball costs a shot; a cross bomb is free.
        game.SetBulletNumber(game.BulletNumber() - 1);
        GiveShadow(piece, kindsOfXiaoqiuShadows.at(random));
        allExitxiaoqiuDic.push_back(piece);
    }
    isFasheSHIZIXING = isGotBINGGAN = false;

    const float angle = AimAngle(tap);
    auto& hit = piece.Need<ChecklittlebollHit>();
    piece.SetPosition(spwanpoint->position());
    hit.SetExitTIME();
    hit.isInitedBoll = false;
    hit.isFashechulai = true;
    piece.Need<Rigidbody2D>().AddForce(Vec2(std::sin(angle), -std::cos(angle)) * kShotForce);
    arenasound::Play(AudioType::开炮);
    paokou->SetLocalEulerAngles({0, 0, std::clamp(angle * kBarrelDegreesPerRadian, -kBarrelLimit, kBarrelLimit)});

    if (game.BulletNumber() > 0)
        FirstSpwanXIAOQIU();
    else
        StartRoutine(waitSetZHAYAOTime());
}

GameObject& Field::Unload() {
    zidanshangtang = 0;
    Ref<GameObject>& loaded = isFasheSHIZIXING ? boll1 : boll2;
    // A piece kept from the last level was hidden, so the pool may have handed it to someone else since.
    const bool waiting = loaded && loaded->activeSelf() && !loaded->Need<FollowShadow>().followShadow;
    // A waiting piece has no shadow, because Fire gives it one on release; a shadow therefore
    // marks a piece already in play. The replacement is of the kind already chosen.
    if (!waiting)
        loaded = TakePiece(isFasheSHIZIXING ? SHIZIXINGZY : kindsOfxiaoqiu.at(random), spwanpoint->position());
    return *loaded;
}

void Field::FirstSpwanXIAOQIU() {
    ++zidanshangtang;
    // A chance of 0.25 becomes 25, which the rolls 0 to 24 out of 0 to 99 fall under. Parts of a
    // percent are cut off.
    isFasheSHIZIXING = Random::Range(0, 100) < int(GameManager::Instance().addShizixingPersentReal * 100);
    if (!isFasheSHIZIXING) random = Random::Range(0, int(kindsOfxiaoqiu.size()));

    GameObject& piece =
        TakePiece(isFasheSHIZIXING ? SHIZIXINGZY : kindsOfxiaoqiu[random], SpwanpointPrepare->position());
    (isFasheSHIZIXING ? boll1 : boll2) = piece;
    RectOf(piece).SetSize(isFasheSHIZIXING ? kBombPreview : kBallPreview);
    piece.Need<Rigidbody2D>().simulated = false;
    // Shows the full fuse without lighting it; that waits for the shot.
    if (isFasheSHIZIXING) piece.Need<Counter>().Reset();
}

// With no shots left the player should not have to sit through long fuses.
Routine Field::waitSetZHAYAOTime() {
    co_await Seconds(2);
    // A bomb with 3 seconds or fewer keeps them; a longer one goes off at its second tick from
    // here.
    for (const Ref<GameObject>& piece : allExitZHAYAODic)
        if (auto* bomb = piece->Get<Counter>(); bomb && bomb->alltime > 3) bomb->alltime = 2;
}

}  // namespace corvenly
