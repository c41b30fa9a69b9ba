/*
 * Runs a bomb from its lit fuse to its explosion. SetInit starts the fuse, Update takes one off
 * the count at each tick, and at 0 FuseEnded goes on to Exploed. That works through the lists kept
 * by the shared SpwanLittleBoll_2D: balls and outer stones are pushed, a slot machine is opened,
 * and near stones are broken. The fuse is then put back to its full length and the piece removed.
 */
#include "ballmode/blasts/Counter.h"

#include "ballmode/blasts/Breaking.h"
#include "ballmode/field/Sounds.h"
#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "ballmode/hud/BattlePanelLittleBoll.h"
#include "ballmode/lottery/Lottery.h"
#include "core/state/GameManager.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIManager.h"

namespace corvenly {
namespace {

using Field = SpwanLittleBoll_2D;

constexpr StoneRule kRadialBlast{.pays = true, .splits = true, .puff = Puff::Split};
constexpr int kShortFuse = 2;

}  // namespace

void Counter::SetInit() {
    Explosive::SetInit();
    // Must follow the base call, which has just set the full length.
    if (GameManager::Instance().BulletNumber() == 0) ShowFuse(kShortFuse);
}

void Counter::Reset() {
    isStartJishi = false;
    onesecond = 1;
    ShowFuse(zhadanjishi);
}

void Counter::Update() {
    if (!isStartJishi) return;
    onesecond -= Time::delta();
    if (onesecond >= 0) return;
    // Time beyond the second is dropped: with frames of 0.3 s the tick comes after 1.2 s.
    onesecond = 1;
    ShowFuse(alltime - 1);
    if (alltime > 0) return;
    isStartJishi = false;
    FuseEnded();
}

void Counter::FuseEnded() {
    Exploed();
}

void Counter::Exploed() {
    Field& field = Field::Instance();
    const Vec3 centre = object().position();
    Waitfoe3ifGotZHAYAO();
    Playtexiao();
    Bang();
    HitFences(centre, exploedRidus, FenceRule::Bomb, exploedliliang);
    PushBalls();
    OpenSlotMachine(false);
    // With a break radius of 1 and an effect radius of 3, a stone at distance 2 is pushed here,
    // while one at 0.8 is left to BreakStones.
    for (const Ref<GameObject>& stone : Within(field.allExitStoneDic, centre, effectRidus))
        if (DistanceTo(*stone) > exploedRidus) Push(*stone);
    BreakStones(FreeStonesWithin(centre, exploedRidus), kRadialBlast);
    RefreshProgress();
    Reset();
    // Comes last, because the steps above still read this piece's position and set its fuse.
    field.Remove(object());
}

void Counter::Bang() {
    arenasound::Play(AudioType::爆炸);
    // A shake ends where it began, so a second one must begin at rest.
    GameObject& camera = *Field::Instance().uicamera;
    KillTweens(camera);
    camera.SetLocalPosition(Field::kCameraRest);
    TweenShake(camera, 0.5f, exploedShake);
}

void Counter::OpenSlotMachine(bool withPuff) {
    Field& field = Field::Instance();
    const PieceList reached = Within(field.allExitYAOJIANGJI, object().position(), effectRidus);
    if (reached.empty()) return;
    GameObject& machine = *reached.front();
    if (withPuff) field.ShowEffect(field.qiuxiaoshi, machine.position());
    // The lottery needs the panel; without one the machine still bursts and disappears.
    if (auto* panel = BattlePanelLittleBoll::Find()) OBJ2BIG_methord(GameManager::Instance(), *panel->Yaojiangji);
    arenasound::Play(AudioType::炸到摇奖机);
    field.ShowEffect(field.rewardrobotDisappear, machine.position());
    field.Remove(machine);
    field.allExitYAOJIANGJI.clear();  // one lottery in a level
}

void Counter::PushBalls() {
    for (const Ref<GameObject>& ball : Within(Field::Instance().allExitxiaoqiuDic, object().position(), effectRidus))
        Push(*ball);
}

// Not away from the bomb: the direction swings quickly with the bearing, which scatters a pile every which way. A piece
// level with the bomb, or on its very spot, goes straight up.
void Counter::Push(GameObject& piece) const {
    const float distance = DistanceTo(piece);
    // The cosine of the bearing. Rounding can carry it just past 1, where acos has no result,
    // hence the clamp below. At distance 0 it counts as 1, so swing is 0 and the force is (0, 1)
    // times exploedForce. At -1, acos gives pi, and 180 pi is 90 whole turns, which is straight up
    // again.
    const float across = distance > 0 ? (piece.position().x - object().position().x) / distance : 1;
    const float swing = 180 * std::acos(std::clamp(across, -1.0f, 1.0f));
    piece.Need<Rigidbody2D>().AddForce(float(exploedForce) * Vec2(std::sin(swing), std::cos(swing)));
}

float Counter::DistanceTo(const GameObject& other) const {
    return glm::distance(other.position(), object().position());
}

Routine Counter::waitfoe3ifGotZHAYAO() {
    co_await Seconds(3);
    Field& field = Field::Instance();
    // Another live bomb may still change the outcome, so nothing is decided while one is listed.
    if (!field.allExitZHAYAODic.empty()) co_return;
    if (field.flyStarNum == 0)
        UIManager::Instance().PushPanel(UIPanelType::FailPanelLittleBoll);
    else if (auto* panel = BattlePanelLittleBoll::Find())
        panel->Finish();
    field.ReclyCallallBoll();
}

}  // namespace corvenly
