#include "menus/rewards/SuccessPanel.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Ui.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EventCenter.h"
#include "framework/save/SaveData.h"
#include "framework/services/LogServerManager.h"
#include "framework/ui/UIEventListener.h"
#include "framework/ui/UIManager.h"
#include "menus/hub/UIController.h"
#include "menus/rewards/LevelResult.h"
#include "menus/rewards/Unclaimed.h"
#include "targetmode/state/GameManager.h"

namespace corvenly {
namespace {

constexpr int kDoubleRewardAd = 1;
constexpr float kStarSeconds = 0.5f, kQuickStarSeconds = 0.3f;

}  // namespace

void StarPanel::ResetPanel() {
    for (const Ref<GameObject>& star : array_StarObj) star->SetActive(false);
}

void StarPanel::OnExit() {
    object().SetActive(false);
    if (rewardBox) rewardBox->SetActive(false);
    guang->object().SetActive(false);
}

Routine StarPanel::StarTween(int starCount) {
    guang->object().SetActive(true);
    for (size_t i = 0; i < array_Star.size() && int(i) < starCount; ++i) {
        co_await Seconds(kStarSeconds);
        array_Star[i]->Play();
        co_await NextFrame();
        array_StarObj.at(i)->SetActive(true);
        AudioManager::Instance().PlaySound(AudioType::星星出现);
    }
}

Routine StarPanel::showGotStarts(int startcount) {
    for (size_t i = 0; i < array_StarObj.size() && int(i) < startcount; ++i) {
        co_await Seconds(kQuickStarSeconds);
        array_StarObj[i]->SetActive(true);
    }
}

void CollectPanel::Start() {
    UIEventListener::GET(btn_Get).OnClick.Add(this, &CollectPanel::btn_GetClick);
    UIEventListener::GET(btn_Double).OnClick.Add(this, &CollectPanel::btn_AdGetClick);
    EventCenter::AddListener(EventTypeEnum::AdDoubleLevelReward, this, &CollectPanel::Ad1CallBack);
}

void CollectPanel::btn_AdGetClick() {
    GameManager::Instance().ShowRewardAD(kDoubleRewardAd);
}

void SuccessPanel::KeepWin() {
    const GameManager& game = GameManager::Instance();
    LevelResult::Won& won = LevelResult::Decided();
    won = {game.nowLevel, LevelResult::StarsFor(float(game.NowScore()), float(game.LevelScore)), true};
    LevelResult::StoreStars(won.stars);
    LevelResult::CompleteLevel();
    LevelResult::KeepTrophy();
    PendingRewards& pending = Unclaimed::Get();
    pending.LevelCoins = LevelResult::CoinsFor(won.level);
    ++pending.LevelBoxes;
    LogServerManager::Instance().LogMissionPassEvent(std::to_string(won.level), won.stars);
    Unclaimed::Keep();
}

void SuccessPanel::OnEnter() {
    // Opened by other means than a decided win, it decides now.
    if (!LevelResult::Decided().unshown) KeepWin();
    StarPanel::OnEnter();
    ResetPanel();
    SetStar();
    SetData();
    GameManager::Instance().SuccessLoadScene();
    RandomToReward();
}

void SuccessPanel::SetStar() {
    StartRoutine(StarTween(LevelResult::Decided().stars));
}

void SuccessPanel::SetData() {
    LevelResult::Won& won = LevelResult::Decided();
    won.unshown = false;
    wonLevel_ = won.level;
    unpaid_ = true;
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
    if (!std::exchange(unpaid_, false)) return;
    Unclaimed::Get().LevelCoins = 0;
    if (isHaveRewardBox) Unclaimed::TakeBox();
    LevelResult::PayCoins(wonLevel_, doubled);
    PopSelf();
    UIManager::Instance().PopPanel("BattlePanel(Clone)");
    GameManager::Instance().BackToMain_LittleBoll(true, true);
    UIController::Instance().Enter(doubled);
    if (doubled) UIController::Instance().Reward();
    EventCenter::Broadcast(EventTypeEnum::Succsses2MainPanel, isHaveRewardBox);
}

void StartPanel::Start() {
    UIEventListener::GET(btn_Start).OnClick.Add(this, &StartPanel::btn_GetClick);
}

void StartPanel::OnEnter() {
    StarPanel::OnEnter();
    GameManager::Instance().SuccessLoadScene();
}

}  // namespace corvenly
