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

void SuccessPanel::OnEnter() {
    StarPanel::OnEnter();
    ResetPanel();
    SetStar();
    SetData();
    SuccessLoadScene(GameManager::Instance());
    RandomToReward();
    Unclaimed::Keep();
}

void SuccessPanel::SetStar() {
    const GameManager& game = GameManager::Instance();
    const int stars = LevelResult::StarsFor(float(game.NowScore()), float(game.LevelScore));
    LevelResult::StoreStars(stars);
    StartRoutine(StarTween(stars));
    LogServerManager::Instance().LogMissionPassEvent(std::to_string(game.nowLevel), stars);
}

void SuccessPanel::SetData() {
    wonLevel_ = GameManager::Instance().nowLevel;
    unpaid_ = true;
    Unclaimed::Get().LevelCoins = LevelResult::CoinsFor(wonLevel_);
    text_Money->SetText(std::to_string(LevelResult::CoinsFor(wonLevel_)));
    LevelResult::CompleteLevel();
    LevelResult::HandOverTrophy();
    AudioManager::Instance().PlaySound(AudioType::胜利);
}

void SuccessPanel::RandomToReward() {
    Log::Info("{}SaveData.Instance.completeLevel++++++++++++++++", SaveData::Instance().completeLevel);
    isHaveRewardBox = true;
    ++Unclaimed::Get().LevelBoxes;
    rewardBox->SetActive(true);
}

void SuccessPanel::Collect(bool doubled) {
    if (!std::exchange(unpaid_, false)) return;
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
