/*
 * Builds the target mode's HUD and hands its widgets to the panel that runs it. `BuildBattleHud`
 * adds the `BattlePanel` component first, since the helpers store what they create in its fields.
 * `AddScoreWidgets` and `AddFinishBanner` need no more than a `HudPanel`, so another HUD with such
 * a panel can reuse them. The banners and the hint carry their own animators, whose key times are
 * fractions of the state's length, not seconds.
 */
#include "content/panels/BattleHud.h"

#include "content/theme/Frames.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Layout.h"
#include "targetmode/hud/BattlePanel.h"

namespace corvenly {
namespace {

namespace words {
constexpr TextId kReady{"1200"};
constexpr TextId kGo{"1201"};
constexpr TextId kFinish{"1202"};
constexpr TextId kHold{"1203"};
constexpr TextId kDrag{"1204"};
constexpr TextId kRelease{"1205"};
}  // namespace words

constexpr Art kShot = "battle/shot";
constexpr Art kReticle = "battle/reticle";
// Besides sizing the bar, the width places the goal stars along it. `kBarX` is shared with the row
// of shots, which keeps the two on one centre line.
constexpr float kBarWidth = 820;
constexpr float kBarX = 90;
constexpr float kCountdownHeight = 540;  ///< above the two front lines and the grade
constexpr float kBannerHeight = 250;
const Vec2 kShotSize{30, 66};

/// Keys for a scale that pops up at `from` and is gone at `to`.
std::vector<Keyframe> Pop(float from, float to) {
    const float beat = (to - from) / 6;
    return {
        {from, Vec3(0)}, {from + beat, Vec3(1.18f)}, {from + 2 * beat, Vec3(1)}, {to - beat, Vec3(1)}, {to, Vec3(0)}};
}

void AddScoreBar(kit::Node hud, HudPanel& panel) {
    const kit::Node bar = hud.Bar("Score", Hue::Green, kBarWidth, 64).At(Anchor::kTop, kBarX, -100);
    panel.image_Score = bar["Fill"].Named("image_Score");
    // A bullseye on the left end says what the bar counts before the first points fill it.
    bar.Icon("Emblem", icon::kTarget, 112).At(Anchor::kLeft, 0, 0).Pulse(0.04f);
    for (const float share : HudPanel::kGoalShares) {
        // A goal sits at its share of the bar's width from the left end: a share of 0.5 would put
        // it at 410. The unlit star is always there, and the lit one waits hidden as its child.
        const kit::Node goal = bar.Icon("Goal", icon::kStarOff, 124).At(Anchor::kLeft, share * kBarWidth, 6);
        goal.Label("Text", "0", 40).At(0, -6);
        goal.Icon("Image", icon::kStar, 124).Hidden();
        // Both lists grow in the same pass, so one index finds a goal and its burst.
        panel.list_Goal.push_back(goal);
        panel.list_StarParticle.push_back(goal.StarBurst("Burst"));
    }
}

void AddShots(kit::Node hud, HudPanel& panel) {
    const kit::Node shots = hud.Grid(25, kShotSize, 3).Named("bulletContent").Align(Anchor::kTopLeft);
    panel.bulletContent = shots.Pivot(Anchor::kTop).At(Anchor::kTop, kBarX, -172);
    // The panel gets a template for a shot rather than finished icons; the grid above starts
    // empty.
    panel.item_Bullet = Template("item_Bullet", [](GameObject& root) { kit::Node(root).Skin(kShot); });

    const kit::Node granted = hud.Picture("image_AddBullet", art::kPill, 280, 110).At(Anchor::kTop, 0, -350);
    granted.Add<CanvasGroup>();
    panel.image_AddBullet = granted;
    panel.text_AddBullet = granted.Amount("text_AddBullet", icon::kBullet, "+0", 90);
}

void AddAimAids(kit::Node hud, HudPanel& panel) {
    panel.gameObject_Center = hud.Icon("gameObject_Center", kReticle, 180);
    const kit::Node grade = hud.Picture("image_Gread", art::kPill, 270, 76).At(0, 350);
    panel.image_Gread = grade;
    panel.text_Name = grade.Label("text_Name", "", 44).Tint(palette::kGold);
}

void AddPrizes(kit::Node hud, HudPanel& panel) {
    const kit::Node points = hud.Picture("image_AddScore", kit::ButtonArt(Hue::Yellow), 250, 136);
    points.Add<CanvasGroup>();
    points.Label("Label", "+0", 84).At(0, 10);
    panel.image_AddScore = points;

    const kit::Node trophy = hud.View("rawImage_Trophy", 360, 360).Hidden();
    panel.rawImage_Trophy = trophy;
    // The sparkles are a child of the trophy's view and so stay hidden until it is shown.
    panel.Guang = trophy.Sparkles("Guang", 340, 340);
}

/// In step with the camera's flight, which takes a second.
kit::Node AddReadyGo(kit::Node hud) {
    const kit::Node banner = hud.Group("gameObject_ReadyTween").Hidden();
    const kit::Node ready = banner.Ribbon(words::kReady, Hue::Blue, 700).At(0, kCountdownHeight).Scale(0);
    const kit::Node go = banner.Label("Go", words::kGo, 220).Tint(palette::kGold).At(0, kCountdownHeight).Scale(0);
    // The state lasts 1.6 seconds. The first word takes 0.6 of it, 0.96 seconds, and the second
    // pops up as the first is gone.
    banner.Add<Animator>()
        .AddState("Show", 1.6f)
        .Scale(ready.object(), Pop(0, 0.6f))
        .Scale(go.object(), Pop(0.6f, 1))
        .Event(1, [&object = banner.object()] { object.SetActive(false); });
    return banner;
}

/// Three steps, and a hand that acts them out while each is lit in turn.
kit::Node AddHint(kit::Node hud) {
    const kit::Node hint = hud.Picture("gameObject_Hint", art::kToast, 500, 250).At(Anchor::kBottomLeft, 270, 170);
    std::vector<Ref<Text>> steps;
    for (const TextId step : {words::kHold, words::kDrag, words::kRelease}) {
        // Computed before the label is added, so the rows fall at 70, 2 and -66.
        const float y = 70 - 68.0f * steps.size();
        steps.push_back(hint.Label("Step", step, 40).Size(300, 58).Align(Anchor::kLeft).At(62, y));
    }
    GameObject& hand = hint.Icon("Hand", icon::kHand, 110).object();
    const Vec3 start(-184, -24, 0), end(-156, 34, 0);
    hint.Add<Animator>()
        .AddState("Show", 3)
        .Loop()
        .Move(hand, {{0.33f, start}, {0.62f, end}, {0.9f, end}, {1, start}})
        .Scale(hand, {{0, Vec3(1.15f)}, {0.08f, Vec3(0.85f)}, {0.68f, Vec3(0.85f)}, {0.74f, Vec3(1.15f)}})
        .Pose([steps](float time) {
            for (size_t i = 0; i < steps.size(); ++i)
                steps[i]->color = i == size_t(time * steps.size()) ? palette::kGold : kWhite;
        });
    return hint;
}

void BuildBattleHud(GameObject& root) {
    auto& panel = root.Add<BattlePanel>();
    const kit::Node hud = kit::Screen(root).Group("Frame").Group("Content");
    AddScoreWidgets(hud, panel);
    panel.btn_Back = hud.IconButton("btn_Back", icon::kBack).At(Anchor::kTopLeft, 104, -104);
    panel.gameObject_Hint = AddHint(hud);
    panel.gameObject_ReadyTween = AddReadyGo(hud);
    panel.gameObject_FinishTween = AddFinishBanner(hud, panel);
}

}  // namespace

void AddScoreWidgets(kit::Node hud, HudPanel& panel) {
    AddAimAids(hud, panel);
    AddShots(hud, panel);
    AddScoreBar(hud, panel);
    AddPrizes(hud, panel);
}

kit::Node AddFinishBanner(kit::Node hud, HudPanel& panel) {
    const kit::Node banner = hud.Group("gameObject_FinishTween").Hidden();
    const kit::Node sign = banner.Group("Sign").At(0, kBannerHeight).Scale(0);
    sign.Rays("Rays", 900);
    sign.Ribbon(words::kFinish, Hue::Red, 720).Scale(1.25f);
    // The callback refers to the panel itself, not to this function's parameter, so it stays valid
    // after the return. It tells the panel that the banner has finished; the "ready" banner hides
    // itself instead.
    banner.Add<Animator>().AddState("Show", 1).Scale(sign.object(), Pop(0, 1)).Event(1, [&panel] {
        panel.FinishAnimationOnComplete();
    });
    return banner;
}

void RegisterBattleHud() {
    RegisterTemplate("Prefabs/UI/BattlePanel", BuildBattleHud);
}

}  // namespace corvenly
