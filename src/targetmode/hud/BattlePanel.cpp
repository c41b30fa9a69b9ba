/*
 * Decides the battle frame by frame from the shots left and the score. With shots left, a full bar
 * wins at once, unless a wanted trophy is still whole; without shots, the panel waits and then
 * compares the score with the lowest goal. Both ways set the game state, and that stops further
 * decisions. A win also records the trophy and is stored before the result panel is dealt with by
 * the player.
 */
#include "targetmode/hud/BattlePanel.h"

#include "core/ModeLink.h"
#include "core/state/GameManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"
#include "framework/core/AudioManager.h"
#include "framework/save/SaveData.h"
#include "framework/services/MaxAdManager.h"
#include "framework/ui/UIManager.h"
#include "targetmode/levels/TargetManager.h"
#include "targetmode/supports/PoleTools.h"

namespace corvenly {
namespace {

constexpr int kLastHintLevel = 3;

GameManager& game() {
    return GameManager::Instance();
}

/// The level has a trophy that the player does not own yet.
bool TrophyWanted() {
    // Trophy numbers start at 1 and the list at 0: trophy 3 is `owned[2]`. A number of 0 or one
    // beyond the list means that there is nothing to win.
    const int trophy = TargetManager::Instance().TrophyID;
    const auto& owned = SaveData::Instance().List_TrophyGet;
    return trophy >= 1 && trophy <= int(owned.size()) && !owned[trophy - 1];
}

}  // namespace

BattlePanel* BattlePanel::Find() {
    return UIManager::Instance().GetUI<BattlePanel>(UIPanelType::BattlePanel);
}

void BattlePanel::OnEnter() {
    // Comes before the assignments, because it clears `isInBattlePanel` and hides the hint.
    Dismiss();
    isInBattlePanel = true;
    tempTime = 0;
    tempb = false;
    SetBulletNumber(game().BulletNumber());
    HudPanel::OnEnter();
    gameObject_Hint->SetActive(game().nowLevel <= kLastHintLevel);
}

void BattlePanel::Dismiss() {
    HudPanel::Dismiss();
    isInBattlePanel = false;
    gameObject_Hint->SetActive(false);
}

void BattlePanel::btn_BackClick() {
    // The win is already stored and its panel is on the way, so leaving is refused.
    if (winDecided()) return;
    rawImage_Trophy->object().SetActive(false);
    PopSelf();
    AudioManager::Instance().StopSound(AudioType::环境音);
    MaxAdManager::Instance().ShowBannerBottomAd(false);
    AudioManager::Instance().ChangeBgm(AudioType::主界面BGM);
    ModeLink::Instance().BackToMenu(false, true);
}

// The decision

void BattlePanel::Update() {
    if (isInBattlePanel && game().gameState == GameState::Battle) {
        if (game().BulletNumber() <= 0)
            DecideWithoutShots();
        else
            DecideByBar();
    }
    // A shot is on its way: the player has understood.
    if (game().CantMoveScreen) gameObject_Hint->SetActive(false);
    CheckScoreKey();
}

void BattlePanel::DecideWithoutShots() {
    tempTime += Time::delta();
    const bool passed = scoreShare() >= kGoalShares.front();
    // `tempb` is exchanged last, so it is set only when the banner is due, and the banner shows
    // once in a wait.
    if (tempTime > kBannerDelay && passed && !std::exchange(tempb, true)) FinishTween();
    if (tempTime <= kResultDelay) return;

    tempTime = 0;
    tempb = false;
    if (passed)
        Win();
    else
        game().gameState = GameState::Fail;
    UIManager::Instance().PushPanel(passed ? UIPanelType::SuccessPanel : UIPanelType::FailPanel);
}

void BattlePanel::DecideByBar() {
    // Shots are available again, so a wait that had begun starts from zero next time.
    tempTime = 0;
    if (image_Score->fillAmount < 1 || (TrophyWanted() && !PoleTools::Instance().trophyBroken)) return;
    StartRoutine(waitToFinish(UIPanelType::SuccessPanel));
    // The state becomes Success here, which keeps the next frame from starting the routine again.
    Win();
}

void BattlePanel::Win() {
    RecordTrophy();
    game().gameState = GameState::Success;
    ModeLink::Instance().KeepTargetWin();
    SetBtnBackState(false);
}

bool BattlePanel::winDecided() const {
    return isInBattlePanel && game().gameState == GameState::Success;
}

void BattlePanel::RecordTrophy() {
    // Exchanging the flag clears it, so one broken trophy is recorded once.
    if (TrophyWanted() && std::exchange(PoleTools::Instance().trophyBroken, false)) PoleTools::OnTrophyBroken();
}

// Shots and score

/// A level without a score counts as complete.
float BattlePanel::scoreShare() const {
    // The casts avoid integer division: 30 of 40 gives 0.75, not 0.
    return game().LevelScore > 0 ? float(game().NowScore()) / float(game().LevelScore) : 1;
}

void BattlePanel::Display(const std::string& property) {
    if (property == "BulletNumber") SetBulletNumber(game().BulletNumber());
    if (property == "NowScore" && isInBattlePanel) SetGoalStar();
}

}  // namespace corvenly
