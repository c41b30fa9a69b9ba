#include "content/ballmenus/LotteryMachine.h"

#include "ballmode/lottery/RewardGroup.h"
#include "ballmode/lottery/RewardRobot.h"
#include "content/ballmenus/BallHud.h"
#include "content/ballmenus/BallTexts.h"
#include "engine/animation/Animator.h"

namespace corvenly {
namespace {

// These follow the cabinet's picture, from its middle.
const Vec2 kCabinetSize{900, 1200};
const Vec2 kReelSize{216, 400};
constexpr float kReelPitch = 232, kWindowY = 30;
constexpr float kReelScale = 2;

kit::Node AddSymbol(const kit::Node& reel, ReelSymbol symbol) {
    constexpr Art kPictures[RewardGroup::kSymbols]{
        pieceart::kBalls[4], {}, pieceart::kCrossBomb, pieceart::kMine, pieceart::kStones[1]};
    constexpr float kSize = 88;
    if (symbol != ReelSymbol::Balls) return AddPiecePicture(reel, kPictures[size_t(symbol)], kSize);
    const kit::Node balls = reel.Group("Symbol", kSize, kSize);
    balls.Icon("Ball", pieceart::kBalls[3], 54).At(0, 17);
    balls.Icon("Ball", pieceart::kBalls[1], 48).At(22, -20);
    balls.Icon("Ball", pieceart::kBalls[0], 44).At(-23, -22);
    return balls;
}

RewardGroup& AddReel(const kit::Node& machine, int index) {
    const Vec2 size = kReelSize / kReelScale;
    const kit::Node node = machine.Group(fmt::format("rewardGroup{}", index + 1), size.x, size.y);
    node.At(float(index - 1) * kReelPitch, kWindowY).Scale(kReelScale).Add<RectMask>();
    auto& reel = node.Add<RewardGroup>();
    for (int i = 0; i < RewardGroup::kSymbols; ++i) reel.moveReward[i] = AddSymbol(node, ReelSymbol(i));
    return reel;
}

/// Two sets of bulbs that light in turn.
void AddChasingLights(const kit::Node& machine) {
    const Ref<Image> even = machine.Picture("Lights", "ballmenus/lights_even", kCabinetSize.x, kCabinetSize.y);
    const Ref<Image> odd = machine.Picture("Lights", "ballmenus/lights_odd", kCabinetSize.x, kCabinetSize.y);
    even->object().Add<Animator>().AddState("Chase", 0.5f).Loop().Pose([even, odd](float time) {
        even->SetEnabled(time < 0.5f);
        odd->SetEnabled(time >= 0.5f);
    });
}

/// Pulled once, as the machine pops up.
void AddLever(const kit::Node& machine) {
    const kit::Node lever = machine.Picture("Lever", "ballmenus/lever", 110, 340).Pivot(Anchor::kBottom).At(456, -50);
    const Vec3 up(1), down(1, -0.7f, 1);
    lever.Add<Animator>().AddState("Pull", 1).Scale(lever.object(), {{0.2f, up}, {0.4f, down}, {0.55f, down}, {1, up}});
}

}  // namespace

RewardRobot& AddLotteryMachine(const kit::Node& hud) {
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
    close.Add<MirroredInside>();
    robot.closeButton = close;
    return robot;
}

}  // namespace corvenly
