/*
 * Builds the lottery machine layer by layer and returns its RewardRobot with the reels and the
 * close button filled in. Siblings are drawn in the order of their creation: the lever goes behind
 * the cabinet, the reels in front of it and the glass over the reels, so reordering the calls
 * changes what covers what. The lights and the lever carry animators of their own and need nothing
 * from the robot.
 */
#include "content/ballmenus/LotteryMachine.h"

#include <array>
#include <span>

#include "ballmode/lottery/RewardGroup.h"
#include "ballmode/lottery/RewardRobot.h"
#include "content/ballmenus/BallHud.h"
#include "content/ballmenus/BallTexts.h"
#include "engine/animation/Animator.h"

namespace corvenly {
namespace {

// These follow the cabinet's picture, from its middle.
const Vec2 kCabinetSize{900, 1200};
// The size of a reel as seen on the cabinet, after scaling. With a pitch of 232 and a width of
// 216, neighbouring reels are 16 apart.
const Vec2 kReelSize{216, 400};
constexpr float kReelPitch = 232, kWindowY = 30;
constexpr float kReelScale = 2;

// The table is indexed by the symbol's value. Its empty entry keeps the place of Balls, which is
// drawn below as a cluster of three, so a new symbol needs its picture at the matching index.
kit::Node AddSymbol(const kit::Node& reel, ReelSymbol symbol) {
    constexpr Art kPictures[RewardGroup::kSymbols]{
        pieceart::kBalls[4], {}, pieceart::kCrossBomb, pieceart::kMine, pieceart::kStones[1]};
    constexpr float kSize = 88;
    if (symbol != ReelSymbol::Balls) return AddPiecePicture(reel, kPictures[size_t(symbol)], kSize);
    // Has the same 88 by 88 box as the other symbols, so the reel can treat them alike.
    const kit::Node balls = reel.Group("Symbol", kSize, kSize);
    balls.Icon("Ball", pieceart::kBalls[3], 54).At(0, 17);
    balls.Icon("Ball", pieceart::kBalls[1], 48).At(22, -20);
    balls.Icon("Ball", pieceart::kBalls[0], 44).At(-23, -22);
    return balls;
}

// Counts from 0, while the object names count from 1. The reels stand at -232, 0 and 232 for
// indices 0, 1 and 2.
RewardGroup& AddReel(const kit::Node& machine, int index) {
    // The node is built at 108 by 200 and then scaled by 2, so positions and sizes inside a reel
    // are in half units: a symbol of 88 appears as 176.
    const Vec2 size = kReelSize / kReelScale;
    const kit::Node node = machine.Group(fmt::format("rewardGroup{}", index + 1), size.x, size.y);
    // The mask cuts off symbols that move beyond the reel's window.
    node.At(float(index - 1) * kReelPitch, kWindowY).Scale(kReelScale).Add<RectMask>();
    auto& reel = node.Add<RewardGroup>();
    // Stored in the order of the enum, so an index into moveReward is also the symbol's value.
    for (int i = 0; i < RewardGroup::kSymbols; ++i) reel.moveReward[i] = AddSymbol(node, ReelSymbol(i));
    return reel;
}

/// Two sets of bulbs that light in turn, each bulb's glow a small picture of its own: two pictures of the whole
/// cabinet, mostly empty, took 1.4 MB of texels at 1080x1920 and blended a million pixels a frame.
void AddChasingLights(const kit::Node& machine) {
    // The bulbs of the cabinet's picture, from its top left, y down.
    constexpr std::array<Vec2, 12> kEven{{{110, 292},
                                          {136, 166},
                                          {258, 112},
                                          {576, 106},
                                          {708, 128},
                                          {790, 228},
                                          {110, 822},
                                          {246, 822},
                                          {382, 822},
                                          {518, 822},
                                          {654, 822},
                                          {790, 822}}};
    // Interleaved with the other set: along the bottom row the bulbs are 68 apart and alternate,
    // 110 even, 178 odd, 246 even.
    constexpr std::array<Vec2, 11> kOdd{{{110, 228},
                                         {192, 128},
                                         {324, 106},
                                         {642, 112},
                                         {764, 166},
                                         {790, 292},
                                         {178, 822},
                                         {314, 822},
                                         {450, 822},
                                         {586, 822},
                                         {722, 822}}};
    constexpr float kGlow = 76;
    const kit::Node lights = machine.Group("Lights", kCabinetSize.x, kCabinetSize.y);
    const auto set = [&](std::string name, std::span<const Vec2> bulbs) {
        const kit::Node group = lights.Group(std::move(name), kCabinetSize.x, kCabinetSize.y);
        // Turns picture coordinates, from the top left with y down, into offsets from the middle
        // with y up: the bulb at (110, 292) lands at (-340, 308).
        for (const Vec2 bulb : bulbs)
            group.Picture("Bulb", "ballmenus/bulb", kGlow, kGlow)
                .At(bulb.x - kCabinetSize.x / 2, kCabinetSize.y / 2 - bulb.y);
        return Ref<GameObject>(&group.object());
    };
    const Ref<GameObject> even = set("Even", kEven), odd = set("Odd", kOdd);
    // The time runs from 0 to 1 over a state of 0.5, so each set is lit for 0.25 per round, and
    // exactly one set is on at any time. The references are captured by value because the callback
    // outlives this function.
    lights.Add<Animator>().AddState("Chase", 0.5f).Loop().Pose([even, odd](float time) {
        even->SetActive(time < 0.5f);
        odd->SetActive(time >= 0.5f);
    });
}

/// Pulled once, as the machine pops up.
void AddLever(const kit::Node& machine) {
    // The pivot at the foot keeps the lever's base in place while its height is scaled.
    const kit::Node lever = machine.Picture("Lever", "ballmenus/lever", 110, 340).Pivot(Anchor::kBottom).At(456, -50);
    // A negative height flips the lever over its foot: pulled down, it points downwards at 70 % of
    // its length.
    const Vec3 up(1), down(1, -0.7f, 1);
    // Upright until 0.2, down by 0.4, held until 0.55 and back up at 1. Without a loop it plays a
    // single time.
    lever.Add<Animator>().AddState("Pull", 1).Scale(lever.object(), {{0.2f, up}, {0.4f, down}, {0.55f, down}, {1, up}});
}

}  // namespace

RewardRobot& AddLotteryMachine(const kit::Node& hud) {
    // Larger than the screen by 200 on every side, so that the dimming leaves no bare edge.
    const kit::Node layer = hud.Picture("Lottery", "", kScreenWidth + 400, kScreenHeight + 400);
    layer.Tint(palette::kDim).Solid().Hidden();
    const kit::Node machine = layer.Group("Yaojiangji", kCabinetSize.x, kCabinetSize.y).At(0, -40);
    auto& robot = machine.Add<RewardRobot>();
    machine.Add<Unmirrored>();  // a cabinet with its lever on one side

    machine.Rays("Rays", 1700, Rgb(0xffc93c));
    AddLever(machine);
    machine.Picture("Cabinet", "ballmenus/cabinet", kCabinetSize.x, kCabinetSize.y);
    AddChasingLights(machine);
    for (int i = 0; i < RewardRobot::kReels; ++i) robot.rewardGroup[i] = AddReel(machine, i);
    machine.Picture("Glass", "ballmenus/glass", 760, 420).At(0, kWindowY);
    machine.Label("Title", text::kLuckyReels, 80).Size(560, 110).At(0, 385).Tint(palette::kGold);
    machine.Label("Rule", text::kMatchToWin).Size(600, 64).At(0, -318);
    // The close button belongs to the screen, not to the cabinet: it stands where every other one does.
    const kit::Node close = machine.CloseButton("closeYAOJIANGJIButton").At(Anchor::kTopRight, -50, -120);
    // Undoes for this button what Unmirrored does to the machine around it.
    close.Add<MirroredInside>();
    robot.closeButton = close;
    return robot;
}

}  // namespace corvenly
