/*
 * Ends or continues a battle that was lost. The ad button only asks for an ad; the battle goes on
 * once the respawn event arrives, by the same path as the free button, while giving up closes the
 * panels and returns to the menu. SetData puts the buttons and the trophy into their state for a
 * new defeat.
 */
#include "menus/rewards/FailPanel.h"

#include "core/ModeLink.h"
#include "core/hud/HudPanel.h"
#include "core/state/GameManager.h"
#include "engine/ui/Ui.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EventCenter.h"
#include "framework/services/LogServerManager.h"
#include "framework/ui/UIEventListener.h"
#include "framework/ui/UIManager.h"
#include "menus/hub/BackToMenu.h"

namespace corvenly {
namespace {

constexpr int kReviveAd = 2;

}  // namespace

void FailPanel::Start() {
    UIEventListener::GET(btn_Yes).OnClick.Add(this, &FailPanel::btn_YesClick);
    UIEventListener::GET(btn_No).OnClick.Add(this, &FailPanel::btn_NoClick);
    UIEventListener::GET(btn_Free).OnClick.Add(this, &FailPanel::btn_FreeClick);
    EventCenter::AddListener(EventTypeEnum::AdRespawn, this, &FailPanel::Ad2CallBack);
}

void FailPanel::btn_YesClick() {
    if (onTop()) GameManager::Instance().ShowRewardAD(kReviveAd);
}

void FailPanel::Revive() {
    // The ad's event can also reach a panel that is not on top, and then it must not turn the game
    // state back to battle.
    if (!onTop()) return;
    GameManager& game = GameManager::Instance();
    ModeLink::Instance().RefillWeapon();
    game.gameState = GameState::Battle;
    PopSelf();
}

void FailPanel::btn_NoClick() {
    if (!onTop()) return;
    PopSelf();
    UIManager::Instance().PopPanel("BattlePanel(Clone)");
    GameManager& game = GameManager::Instance();
    BackToMain_LittleBoll(game, false, true);
    LogServerManager::Instance().LogMissionPassEvent(std::to_string(game.nowLevel), 0);
}

void FailPanel::SetData() {
    btn_No->object().SetActive(true);
    btn_Yes->object().SetActive(true);
    btn_Free->object().SetActive(false);
    // The battle panel may not exist, but the trophy flag is cleared either way, so a revived
    // battle goes on without it.
    if (auto* hud = UIManager::Instance().GetUI<HudPanel>(UIPanelType::BattlePanelLittleBoll))
        hud->rawImage_Trophy->object().SetActive(false);
    GameManager::Instance().GetTrophy = false;
    AudioManager::Instance().PlaySound(AudioType::失败);
}

}  // namespace corvenly
