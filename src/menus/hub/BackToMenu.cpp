/*
 * Leads from a battle back to the menu. `SuccessLoadScene` prepares the stage page early, and
 * `BackToMain_LittleBoll` finishes the return by one of two routes, chosen by whether a
 * `StagePanel` exists. `BackToMain` brings the bars back and enters the hub before taking the same
 * way.
 */
#include "menus/hub/BackToMenu.h"

#include "core/ModeLink.h"
#include "core/state/GameManager.h"
#include "engine/render/Camera.h"
#include "framework/core/AudioManager.h"
#include "framework/services/MaxAdManager.h"
#include "menus/hub/UIController.h"
#include "menus/stages/StagePanel.h"

namespace corvenly {
namespace {

constexpr float kCameraSeconds = 1.5f;

/// Takes the battle away and shows the stage page in front of the scene camera.
void ShowStagePage(GameManager& game) {
    MaxAdManager::Instance().ShowBannerBottomAd(false);
    UIController::Instance().homePage(UIPanelType::StagePanel)->SetActive(true);
    ModeLink::Instance().ClearTargetBattle();
    TweenMove(game.sceneCamera->object(), GameManager::kMenuView, kCameraSeconds);
}

void LeaveTargetBattle(GameManager& game, StagePanel& page) {
    UIController& hub = UIController::Instance();
    // When `SuccessLoadScene` has already shown the page, the battle is cleared and the camera is
    // on its way, so neither is done twice.
    if (!hub.homePage(UIPanelType::StagePanel)->activeSelf()) ShowStagePage(game);
    page.RestoreLevel();
    hub.ShowDownPanel(0);
    AudioManager::Instance().MuteBgm(false);
    AudioManager::Instance().PausePlayBGM();
}

void LeaveOtherBattle(bool won, bool showPage) {
    ModeLink::Instance().ClearBallField();
    GameObject& page = *UIController::Instance().list_HomePanel.front();
    // The list is rebuilt only after a win, and only when page 0 carries a `StagePage` itself.
    if (auto* ballPage = page.Get<StagePage>(); ballPage && won) ballPage->RefreshLevelList();
    page.SetActive(showPage);
}

}  // namespace

void SuccessLoadScene(GameManager& game) {
    // Animals belong to their battle, and none runs across the menu.
    ModeLink::Instance().EndAnimals();
    ShowStagePage(game);
    StagePanel& page = StagePanel::Find();
    page.MoveToNextLevel();
    page.RefreshLevelList();
}

void BackToMain_LittleBoll(GameManager& game, bool Success, bool showStagePanle) {
    ModeLink::Instance().EndAnimals();
    if (StagePanel* page = StagePanel::Existing())
        LeaveTargetBattle(game, *page);
    else
        LeaveOtherBattle(Success, showStagePanle);
    // The trophy and rate prompts of `MenuHub` wait for this state, so it is set last, once the
    // page is in place.
    game.gameState = GameState::Menu;
}

void BackToMain(GameManager& game, bool /*Success*/, bool showStagePanle) {
    UIController::Instance().ShowDownPanel(0);
    UIController::Instance().Enter(false);
    BackToMain_LittleBoll(game, true, showStagePanle);
}

}  // namespace corvenly
