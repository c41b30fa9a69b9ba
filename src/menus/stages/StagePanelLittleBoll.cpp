/*
 * Runs the ball mode's stage page: OnCreate prepares the list, Start chooses a row and fills the
 * list, and a list click passes its index to ChooseBallLevel. Play clears the hub's shop and lower
 * panel away, sets the Battle state, pushes the battle panel and hides the page.
 */
#include "menus/stages/StagePanelLittleBoll.h"

#include "core/ModeLink.h"
#include "core/state/GameManager.h"
#include "engine/ui/ListView.h"
#include "framework/core/AudioManager.h"
#include "framework/save/SaveData.h"
#include "framework/services/LogServerManager.h"
#include "framework/ui/ButtonPulses.h"
#include "framework/ui/UIManager.h"
#include "menus/hub/UIController.h"
#include "menus/stages/BallRow.h"

namespace corvenly {

void StagePanelLittleBoll::OnCreate() {
    StagePage::OnCreate();
    SetUpList(&StagePage::OnGetItemByIndexLittleBoll);
    Init();
}

void StagePanelLittleBoll::OnEnable() {
    // Started on every enable rather than once in Start, so the button pulses again whenever the
    // page comes back.
    StartRoutine(scaleButton->Kahishisuofang());
}

void StagePanelLittleBoll::Start() {
    BindPlay();
    // Starts from the number after the last completed level: a completeLevel of 4 gives 5.
    ChooseBallRow(SaveData::Instance().completeLevel + 1);
    StartList();
}

void StagePanelLittleBoll::MyLoadScene(ListView&, ListItem& item) {
    ChooseBallLevel(item.index());
}

void StagePanelLittleBoll::btn_PlayClick() {
    constexpr float kBarSeconds = 0.2f;
    Log::Error("1111111111111111111111111111");
    UIController& hub = UIController::Instance();
    hub.ShowUpgradeShop(false);
    hub.HideDownPanel(kBarSeconds);  // the HUD takes the header's place
    AudioManager::Instance().PlaySound(AudioType::按钮点击);
    GameManager::Instance().gameState = GameState::Battle;
    StartRoutine(wait2Start());
    StopAllRoutines();
    UIManager::Instance().PushPanel(UIPanelType::BattlePanelLittleBoll);
    ModeLink::Instance().ShowMissionNotice();
    object().SetActive(false);
    LogServerManager::Instance().LogStartBattle();
}

}  // namespace corvenly
