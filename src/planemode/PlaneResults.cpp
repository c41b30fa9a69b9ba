#include "planemode/PlaneResults.h"

#include "core/ModeLink.h"
#include "core/results/LevelResult.h"
#include "core/state/GameManager.h"
#include "engine/ui/Button.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EventCenter.h"
#include "framework/core/GameObjectPool.h"
#include "framework/services/LogServerManager.h"
#include "framework/ui/UIEventListener.h"
#include "framework/ui/UIManager.h"
#include "planemode/SpwanSCENE.h"

namespace corvenly {

void FailPanelFlyPlane::Start() {
    UIEventListener::GET(btn_No).OnClick.Add(this, &FailPanelFlyPlane::btn_NoClick);
}

void FailPanelFlyPlane::OnEnter() {
    // Grows in to the sound of a lost round, as every result panel does. A flight has no score or prize to show.
    UIBase::OnEnter();
    AudioManager::Instance().PlaySound(AudioType::失败);
    GameManager::Instance().gameState = GameState::Fail;
}

void FailPanelFlyPlane::btn_NoClick() {
    // Popped, not only hidden: left on the stack, the next crash would push it once more on top of itself.
    PopSelf();
    SpwanSCENE& scene = *SpwanSCENE::instance;
    scene.stagePanel->SetActive(true);
    scene.isGameStart = false;
    GameManager::Instance().gameState = GameState::Menu;
    GameObjectPool::Instance().RemoveAll();
    Destroy(scene.flyPlane);

    // The music's source was in the pool too. It is gone at the end of this frame, so the new one waits for the next.
    GameManager::Instance().StartWaitToDo(0, [] { AudioManager::Instance().ChangeBgm(AudioType::主界面BGM); });
}

void FailPanelFlyPlane::btn_YesClick() {
    SpwanSCENE::instance->stagePanel->SetActive(true);
    PopSelf();
    AdChoicePanel::btn_YesClick();
}

void FailPanelFlyPlane::Ad2CallBack() {
    ModeLink::Instance().ReviveBall();
    PopSelf();
}

void SuccessPanelFlyPlane::OnEnter() {
    ClearField();
    StarPanel::OnEnter();
    ResetPanel();
    SetData();
}

void SuccessPanelFlyPlane::SetStarLittleBall() {
    AwardAndReport(ModeLink::Instance().ballStars());
}

void SuccessPanelFlyPlane::AwardAndReport(int stars) {
    Award(stars);
    LogServerManager::Instance().LogMissionPassEvent(std::to_string(GameManager::Instance().nowLevel), stars);
}

void SuccessPanelFlyPlane::btn_GetClick() {
    Log::Info("111111111111111111");
    Log::Info("22222222222222");
    ReturnToMenu(false);
}

void SuccessPanelFlyPlane::btn_AdGetClick() {
    GameManager::Instance().ShowRewardAD(1);
}

void SuccessPanelFlyPlane::Ad1CallBack() {
    GameManager& game = GameManager::Instance();
    ModeLink& modes = ModeLink::Instance();
    LevelResult::PayCoins(game.nowLevel, true);
    PopSelf();
    UIManager::Instance().PopPanel("BattlePanel(Clone)");
    modes.ShowDownPanel();
    modes.EnterMenu(true);
    game.gameState = GameState::Menu;
    modes.Reward();
    AudioManager::Instance().MuteBgm(false);
    EventCenter::Broadcast(EventTypeEnum::Succsses2MainPanel, isHaveRewardBox);
}

}  // namespace corvenly
