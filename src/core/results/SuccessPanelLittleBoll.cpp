/*
 * Shows a won ball level and sees that its reward is paid. On entry the win is stored and the cash
 * noted as unclaimed, so the reward is on record before a button is pressed. Collecting, plain or
 * doubled, clears that note, pays the wallet and returns to the menu.
 */
#include "core/results/SuccessPanelLittleBoll.h"

#include "core/ModeLink.h"
#include "core/results/LevelResult.h"
#include "core/results/Unclaimed.h"
#include "core/state/GameManager.h"
#include "engine/ui/Ui.h"
#include "framework/core/AudioManager.h"
#include "framework/core/GameLink.h"
#include "framework/save/SaveData.h"
#include "framework/services/LogServerManager.h"
#include "framework/ui/AddMoneyTween.h"
#include "framework/ui/UIManager.h"

namespace corvenly {
namespace {

constexpr int kReportedResult = 2;  // whatever the stars

}  // namespace

void SuccessPanelLittleBoll::OnEnter() {
    GameManager& game = GameManager::Instance();
    text_Money->SetText(std::to_string(*AddMoneyTween::RewardOf(AddMoneyTween::kBallLevel)));
    Log::Info("{}GameManager.Instance.nowLevel", game.nowLevel);
    game.gameState = GameState::Success;
    GameLink::Instance().ShowCurrentMoney(game.Currentmoney());
    ClearField();
    // The counter goes back to 0 in OnExit, so a second entry before that neither starts the stars
    // nor reports the pass again.
    if (++game.enterSuccssesCount == 1) SetStarLittleBall();
    StarPanel::OnEnter();
    // The star routine may already be started, but it waits half a second before its first star,
    // so this does not put out a star it has lit.
    ResetPanel();
    SetData();
    ModeLink::Instance().ShrinkLottery();
    // A star ball that landed after the decision counts too.
    KeepWin();
}

// Can run more than once for the same win: the better stars stay, the completed level only rises,
// and the cash is set, not added.
void SuccessPanelLittleBoll::KeepWin() {
    LevelResult::StoreStars(ModeLink::Instance().ballStars());
    LevelResult::CompleteLevel();
    Unclaimed::Get().WalletCash = *AddMoneyTween::RewardOf(AddMoneyTween::kBallLevel);
    Unclaimed::Keep();
}

void SuccessPanelLittleBoll::OnExit() {
    StarPanel::OnExit();
    GameManager::Instance().enterSuccssesCount = 0;
}

void SuccessPanelLittleBoll::ClearField() {
    AudioManager::Instance().ChangeBgm(AudioType::胜利);
    // A fail panel that exists is closed first, so that it does not stay beside the success panel.
    if (UIBase* fail = UIManager::Instance().GetUI(UIPanelType::FailPanelLittleBoll)) {
        fail->PopSelf();
        fail->OnExit();
    }
    ModeLink::Instance().CelebrateBallWin(successPoint1->position(), successPoint2->position());
}

void SuccessPanelLittleBoll::SetStarLittleBall() {
    Award(ModeLink::Instance().ballStars());
    LogServerManager::Instance().LogMissionPassEvent(std::to_string(GameManager::Instance().nowLevel), kReportedResult);
    Log::Info("XXXXXXXXXXXXXXXXXXXXXXXX");
}

int SuccessPanelLittleBoll::StarsByScore() {
    const GameManager& game = GameManager::Instance();
    const float ratio = float(game.NowScore()) / game.successScore;
    return 1 + (ratio >= 0.33f) + (ratio >= 0.66f);
}

void SuccessPanelLittleBoll::Award(int stars) {
    LevelResult::StoreStars(stars);
    StartRoutine(StarTween(stars));
}

void SuccessPanelLittleBoll::SetData() {
    LevelResult::CompleteLevel();
    // Does nothing unless a trophy was won in this battle.
    LevelResult::HandOverTrophy();
    AudioManager::Instance().PlaySound(AudioType::胜利);
}

void SuccessPanelLittleBoll::RandomToReward() {
    Log::Info("{}SaveData.Instance.completeLevel++++++++++++++++", SaveData::Instance().completeLevel);
    isHaveRewardBox = true;
    if (rewardBox) rewardBox->SetActive(true);
}

void SuccessPanelLittleBoll::btn_GetClick() {
    // Cleared before the payment, so the same cash does not stand as both unclaimed and paid.
    Unclaimed::Get().WalletCash = 0;
    ModeLink::Instance().PayIntoWallet(AddMoneyTween::kBallLevel);
    ReturnToMenu(false);
}

void SuccessPanelLittleBoll::btn_AdGetClick() {
    // When isPublish is off, the doubled reward is granted at once, without an ad.
    GameManager::Instance().isPublish ? CollectPanel::btn_AdGetClick() : Ad1CallBack();
}

void SuccessPanelLittleBoll::Ad1CallBack() {
    Unclaimed::Get().WalletCash = 0;
    ModeLink::Instance().PayIntoWallet(AddMoneyTween::kDoubledBallLevel);
    ReturnToMenu(true);
}

// Both ways of collecting end here, after the wallet has been paid. The panel and the battle's HUD
// close before the menu is entered, and the stage page moves on last; the completed level was
// already raised on entry.
void SuccessPanelLittleBoll::ReturnToMenu(bool doubled) {
    PopSelf();
    ModeLink& modes = ModeLink::Instance();
    modes.LeaveBallBattle(true);
    AudioManager::Instance().ChangeBgm(AudioType::BGM);
    modes.EnterMenu(doubled);
    modes.ShowNextBallLevel();
    Log::Info("{}", SaveData::Instance().completeLevel);
}

}  // namespace corvenly
