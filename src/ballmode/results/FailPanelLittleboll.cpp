/*
 * Puts the game in the failed state, then either revives the battle panel after the ad or leaves
 * the level and logs it with a result of 0.
 */
#include "ballmode/results/FailPanelLittleboll.h"

#include "ballmode/blasts/Counter.h"
#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "ballmode/hud/BattlePanelLittleBoll.h"
#include "core/state/GameManager.h"
#include "framework/services/LogServerManager.h"

namespace corvenly {

void FailPanelLittleboll::OnEnter() {
    GameManager::Instance().gameState = GameState::Fail;
    AdChoicePanel::OnEnter();
}

void FailPanelLittleboll::OnExit() {
    AdChoicePanel::OnExit();
    // Entries whose bomb is gone, or has no Counter, are skipped.
    for (const Ref<GameObject>& bomb : SpwanLittleBoll_2D::Instance().allExitZHAYAODic)
        if (auto* fuse = bomb ? bomb->Get<Counter>() : nullptr) fuse->isStartJishi = true;
}

void FailPanelLittleboll::btn_NoClick() {
    PopSelf();
    BattlePanelLittleBoll::Find()->Leave(false);
    LogServerManager::Instance().LogMissionPassEvent(std::to_string(GameManager::Instance().nowLevel), 0);
}

void FailPanelLittleboll::Ad2CallBack() {
    // The revival comes before this panel closes, whereas giving up closes it first.
    BattlePanelLittleBoll::Find()->Revive();
    PopSelf();
}

}  // namespace corvenly
