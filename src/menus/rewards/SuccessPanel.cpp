/*
 * Settles a won battle in two stages that share the record in `LevelResult::Decided()`. `KeepWin`
 * rates the win, fills that record and marks it as unshown, and leaves the reward pending in
 * `Unclaimed`. `OnEnter` displays the record, lowers the mark and arms the payout. `Collect` then
 * pays for the level that was shown, closes the battle and returns to the menu.
 */
#include "menus/rewards/SuccessPanel.h"

#include "core/results/LevelResult.h"
#include "core/results/Unclaimed.h"
#include "core/state/GameManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Ui.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EventCenter.h"
#include "framework/save/SaveData.h"
#include "framework/services/LogServerManager.h"
#include "framework/ui/UIEventListener.h"
#include "framework/ui/UIManager.h"
#include "menus/hub/BackToMenu.h"
#include "menus/hub/UIController.h"

namespace corvenly {

void SuccessPanel::KeepWin() {
    const GameManager& game = GameManager::Instance();
    LevelResult::Won& won = LevelResult::Decided();
    // The calls below work from this record, so it must be filled first. It also raises `unshown`,
    // which tells `OnEnter` that the win is already decided.
    won = {game.nowLevel, LevelResult::StarsFor(float(game.NowScore()), float(game.LevelScore)), true};
    LevelResult::StoreStars(won.stars);
    LevelResult::CompleteLevel();
    LevelResult::KeepTrophy();
    PendingRewards& pending = Unclaimed::Get();
    pending.LevelCoins = LevelResult::CoinsFor(won.level);
    ++pending.LevelBoxes;
    LogServerManager::Instance().LogMissionPassEvent(std::to_string(won.level), won.stars);
    // Comes last, after the stars, the coins and the box count have all been brought up to date.
    Unclaimed::Keep();
}

void SuccessPanel::OnEnter() {
    // Opened by other means than a decided win, it decides now.
    if (!LevelResult::Decided().unshown) KeepWin();
    StarPanel::OnEnter();
    ResetPanel();
    SetStar();
    SetData();
    SuccessLoadScene(GameManager::Instance());
    RandomToReward();
}

void SuccessPanel::SetStar() {
    StartRoutine(StarTween(LevelResult::Decided().stars));
}

void SuccessPanel::SetData() {
    LevelResult::Won& won = LevelResult::Decided();
    // Lowered once the result is on display, so that a later opening without a new `KeepWin`
    // decides afresh and does not show this win again.
    won.unshown = false;
    wonLevel_ = won.level;
    unpaid_ = true;
    // The single amount; doubling is left to `PayCoins`, once the choice is made.
    text_Money->SetText(std::to_string(LevelResult::CoinsFor(wonLevel_)));
    LevelResult::ShowTrophy();
    AudioManager::Instance().PlaySound(AudioType::胜利);
}

void SuccessPanel::RandomToReward() {
    Log::Info("{}SaveData.Instance.completeLevel++++++++++++++++", SaveData::Instance().completeLevel);
    isHaveRewardBox = true;
    rewardBox->SetActive(true);
}

void SuccessPanel::Collect(bool doubled) {
    // The first call takes the flag down, so a second tap, or an ad that reports after a plain
    // collect, pays nothing.
    if (!std::exchange(unpaid_, false)) return;
    // From here the coins are paid directly and must no longer stand as pending too.
    Unclaimed::Get().LevelCoins = 0;
    if (isHaveRewardBox) Unclaimed::TakeBox();
    LevelResult::PayCoins(wonLevel_, doubled);
    PopSelf();
    UIManager::Instance().PopPanel("BattlePanel(Clone)");
    BackToMain_LittleBoll(GameManager::Instance(), true, true);
    UIController::Instance().Enter(doubled);
    if (doubled) UIController::Instance().Reward();
    EventCenter::Broadcast(EventTypeEnum::Succsses2MainPanel, isHaveRewardBox);
}

void StartPanel::Start() {
    UIEventListener::GET(btn_Start).OnClick.Add(this, &StartPanel::btn_GetClick);
}

void StartPanel::OnEnter() {
    StarPanel::OnEnter();
    SuccessLoadScene(GameManager::Instance());
}

}  // namespace corvenly
