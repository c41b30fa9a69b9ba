/*
 * Runs the battle HUD that the modes share: it books points and shots in the game state and
 * animates their labels, the score bar, the stars and the trophy. Points come in as AddScore
 * events, while changes of the game state reach Display, where a subclass decides what to redraw.
 * OnEnter clears what the last battle left, so the level score must be set before it. Dismiss ends
 * the routines, the bar and the banners, and OnExit calls it before it hides the panel.
 */
#include "core/hud/HudPanel.h"

#include "core/ModeLink.h"
#include "core/state/GameManager.h"
#include "engine/platform/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Ui.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EventCenter.h"
#include "framework/ui/UIEventListener.h"
#include "framework/ui/UIManager.h"

namespace corvenly {
namespace {

constexpr float kScoreLabelHeight = 469;
// Half a screen and 150 more from the middle, so the label waits beyond the right edge; the same
// distance negated takes it out on the left.
constexpr float kScoreLabelRest = kScreenWidth / 2 + 150;

GameManager& game() {
    return GameManager::Instance();
}

void Sound(AudioType type) {
    AudioManager::Instance().PlaySound(type);
}

// A goal shows either its lit star or its score, not both.
void ShowStar(const GameObject& goal, bool lit) {
    goal.At("Image").SetActive(lit);
    goal.At("Text").SetActive(!lit);
}

/// Fades a label in, and out again after it has been held. Returns the fade-in.
Tween Flash(CanvasGroup& label, float fadeSeconds, float holdSeconds) {
    // The callback runs after this function has returned, so the seconds are copied, while the
    // label is held by reference and must outlive both fades. With 0.3 and 0.8 the label is gone
    // after 0.3 + 0.8 + 0.3 = 1.4 seconds.
    return TweenFade(label, 1, fadeSeconds).OnComplete([=, &label] {
        TweenFade(label, 0, fadeSeconds).SetDelay(holdSeconds);
    });
}

/// Stops a label's tweens and returns its group.
CanvasGroup& Halted(const Image& label) {
    KillTweens(label.object());
    return label.object().Need<CanvasGroup>();
}

void PlayScoreSound(int score) {
    // The name is built from the score: 7 looks for VO_7POINT. A score without such a sound, or
    // one above 10, stays silent.
    if (const auto voice = ParseEnum<AudioType>(fmt::format("VO_{}POINT", score)); voice && score <= 10) Sound(*voice);
}

}  // namespace

void HudPanel::OnCreate() {
    UIBase::OnCreate();
    game().PropertyChanged.Add(this, &HudPanel::Display);
}

void HudPanel::Start() {
    EventCenter::AddListener(EventTypeEnum::AddScore, this, &HudPanel::AddScoreTween);
    EventCenter::AddListener(EventTypeEnum::TextName, this, &HudPanel::TextName);
    EventCenter::AddListener(EventTypeEnum::Center, this, &HudPanel::Center);
    UIEventListener::GET(btn_Back).OnClick.Add(this, &HudPanel::btn_BackClick);
}

void HudPanel::Destroy() {
    EventCenter::RemoveListener(EventTypeEnum::TextName, this, &HudPanel::TextName);
    EventCenter::RemoveListener(EventTypeEnum::Center, this, &HudPanel::Center);
}

void HudPanel::OnEnter() {
    InitGoal();
    SetBtnBackState(true);
    KillTweens(rawImage_Trophy->object());
    rawImage_Trophy->object().SetActive(false);
    // The tweens must be stopped before the alpha is set, or a fade still running from the last
    // battle would write over the 0.
    Halted(*image_AddScore).alpha = 0;
    Halted(*image_AddBullet).alpha = 0;

    UIBase::OnEnter();
    gameObject_ReadyTween->SetActive(true);
}

void HudPanel::OnResume() {
    SetBtnBackState(true);
}

void HudPanel::OnExit() {
    Dismiss();
    object().child(0).child(0).SetLocalScale(0);
    object().SetLocalScale(0);
}

void HudPanel::Dismiss() {
    StopAllRoutines();
    // Each step of the bar's tween may light a star with its sound, so it must not run on after
    // the battle.
    KillTweens(image_Score->object());
    gameObject_ReadyTween->SetActive(false);
    gameObject_FinishTween->SetActive(false);
    HidCenter();
    TextName(false, 0);
}

void HudPanel::CheckScoreKey() {
    if (Input::KeyPressed(Key('V'))) EventCenter::Broadcast(EventTypeEnum::AddScore, 1);
}

/// The push is part of this routine, so that it is dropped when the battle is left.
Routine HudPanel::waitToFinish(UIPanelType result) {
    co_await Seconds(kBannerDelay);
    FinishTween();
    // Both delays count from the start of the routine: the banner comes at 0.5 seconds, and 1.5 -
    // 0.5 = 1 more second brings the panel at 1.5.
    co_await Seconds(kResultDelay - kBannerDelay);
    UIManager::Instance().PushPanel(result);
}

void HudPanel::FinishTween() {
    gameObject_FinishTween->SetActive(true);
    Sound(AudioType::FINISH);
}

void HudPanel::FinishAnimationOnComplete() {
    gameObject_FinishTween->SetActive(false);
}

// Makes the row of icons as long as the count: with 5 icons and a count of 3, the two at the front
// go.
void HudPanel::SetBulletNumber(int count) {
    while (std::ssize(list_Bullet) < count) list_Bullet.push_back(Instantiate(item_Bullet, bulletContent.get()));
    // A negative count is taken as 0; without that the loop would go on erasing from an empty
    // list.
    while (std::ssize(list_Bullet) > std::max(count, 0)) {
        corvenly::Destroy(list_Bullet.front());
        list_Bullet.erase(list_Bullet.begin());
    }
}

// Adds the shots to the game state and announces them; the icons are not touched here.
void HudPanel::AddBullet(int count) {
    game().SetBulletNumber(game().BulletNumber() + count);
    text_AddBullet->SetText(fmt::format("+{}", count));
    Flash(Halted(*image_AddBullet), 0.3f, 0.8f);
    Sound(AudioType::GetBullet);
}

// Points of 0 or less are logged and change nothing. Others are booked before the label flies, so
// a flight cut short costs no points.
void HudPanel::AddScoreTween(int score) {
    if (score <= 0) return Log::Info("score-==0");
    PlayScoreSound(score);
    game().SetNowScore(game().NowScore() + score);
    image_AddScore->object().GetInChildren<Text>()->SetText(fmt::format("+{}", score));
    FlyScoreLabel();
}

/// In from the right, a rest in the middle, and out to the left. New points start the way again.
void HudPanel::FlyScoreLabel() {
    Flash(Halted(*image_AddScore), 0.2f, 1.2f).Unscaled();
    RectTransform& label = image_AddScore->rectTransform();
    const auto rest = [&label] { label.SetAnchoredPosition({kScoreLabelRest, kScoreLabelHeight}); };
    // An interrupted flight can leave the label anywhere on its way, so each one begins by putting
    // it back at the start.
    rest();
    TweenAnchoredX(label, 0, 0.5f).Unscaled().OnComplete([&label, rest] {
        TweenAnchoredX(label, -kScoreLabelRest, 0.2f).SetDelay(1.5f).OnComplete(rest);
    });
}

void HudPanel::InitGoal() {
    image_Score->fillAmount = 0;
    for (size_t k = 0; k < list_Goal.size(); ++k) {
        ShowStar(*list_Goal[k], false);
        // Rounded to whole points: a level score of 500 writes 200, 300 and 400.
        const long goal = std::lrint(kGoalShares.at(k) * float(game().LevelScore));
        list_Goal[k]->At("Text").Need<Text>().SetText(std::to_string(goal));
    }
}

void HudPanel::SetGoalStar() {
    // A new score can come while the bar still moves. The old tween is stopped, and the new one
    // goes on from the fill reached so far.
    KillTweens(image_Score->object());
    const float share = scoreShare();
    const auto show = [this](float fill) {
        image_Score->fillAmount = Clamp01(fill);
        LightStars();
    };
    // The exact share is set at the end, since rounding on the way could leave a full bar just short.
    TweenFloat(
        image_Score->object(), [this] { return image_Score->fillAmount; }, show, share, 1)
        .OnComplete([show, share] { show(share); });
}

void HudPanel::LightStars() {
    for (size_t k = 0; k < list_Goal.size(); ++k) {
        // This runs at each step of the bar, so a star already lit is passed over; otherwise its
        // burst and sound would repeat. If the star shares were 0.4, 0.6 and 0.8, a fill of 0.65
        // would light the first two.
        if (image_Score->fillAmount < starShares_.at(k) || list_Goal[k]->At("Image").activeSelf()) continue;
        ShowStar(*list_Goal[k], true);
        list_StarParticle.at(k)->Play();
        Sound(AudioType::星星达成);
    }
}

void HudPanel::TextName(bool isTRue, int score) {
    image_Gread->object().SetActive(isTRue);
    text_Name->SetText(fmt::format("Grade: {}", score));
}

void HudPanel::Center(bool isCenter) {
    gameObject_Center->SetActive(isCenter);
}

void HudPanel::SetBtnBackState(bool active) {
    // A decided win overrules the caller, so OnResume cannot bring the button back while the
    // result is on its way.
    btn_Back->object().SetActive(active && !winDecided());
}

void HudPanel::ShowTrophy(int index) {
    Sound(AudioType::奖杯获得);
    // LevelResult reads this flag when the win is settled; without it the trophy is neither
    // granted nor shown.
    game().GetTrophy = true;
    GameObject& picture = rawImage_Trophy->object();
    RectTransform& rect = rawImage_Trophy->rectTransform();
    picture.SetActive(true);
    Guang->Play();
    rect.SetAnchoredPosition({0, 0});
    picture.SetLocalScale(0);
    // Without a picture from the trophy page, the image keeps the texture it has.
    if (auto live = ModeLink::Instance().TrophyPicture(index)) rawImage_Trophy->texture = std::move(live);

    constexpr float kSettledScale = 0.8f;
    const Vec2 size = rect.sizeDelta();
    // Measured from the middle of the screen. A picture 200 wide settles at 160, so its centre
    // lies 80 from the left edge and the picture touches that edge.
    const Vec2 corner(size.x * kSettledScale / 2 - kScreenWidth / 2.0f, size.y - kScreenHeight / 2.0f);
    // Grows to 1.5 in one second, holds for 0.8, then shrinks and moves to the corner together.
    TweenScale(picture, 1.5f, 1).OnComplete([&picture, &rect, corner] {
        TweenScale(picture, kSettledScale, 0.5f).SetDelay(0.8f);
        TweenAnchoredPosition(rect, corner, 0.5f).SetDelay(0.8f);
    });
}

}  // namespace corvenly
