#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "core/state/GameManager.h"
#include "engine/render/Camera.h"
#include "framework/core/AudioManager.h"
#include "framework/services/MaxAdManager.h"
#include "menus/hub/UIController.h"
#include "menus/stages/StagePanel.h"
#include "targetmode/eastereggs/AnimalController.h"

namespace corvenly {
namespace {

constexpr float kCameraSeconds = 1.5f;

/// Takes the battle away and shows the stage page in front of the scene camera.
void ShowStagePage(GameManager& game) {
    MaxAdManager::Instance().ShowBannerBottomAd(false);
    UIController::Instance().homePage(UIPanelType::StagePanel)->SetActive(true);
    game.ClearBattle();
    TweenMove(game.sceneCamera->object(), GameManager::kMenuView, kCameraSeconds);
}

void LeaveTargetBattle(GameManager& game, StagePanel& page) {
    UIController& hub = UIController::Instance();
    if (!hub.homePage(UIPanelType::StagePanel)->activeSelf()) ShowStagePage(game);
    page.RestoreLevel();
    hub.ShowDownPanel(0);
    AudioManager::Instance().MuteBgm(false);
    AudioManager::Instance().PausePlayBGM();
}

void LeaveOtherBattle(bool won, bool showPage) {
    if (SpwanLittleBoll_2D::instance) SpwanLittleBoll_2D::instance->ReclyCallallBoll();
    GameObject& page = *UIController::Instance().list_HomePanel.front();
    if (auto* ballPage = page.Get<StagePage>(); ballPage && won) ballPage->RefreshLevelList();
    page.SetActive(showPage);
}

/// Animals belong to their battle, and none runs across the menu.
void EndAnimals() {
    if (AnimalController::instance) AnimalController::instance->EndHerd();
}

}  // namespace

void GameManager::SuccessLoadScene() {
    EndAnimals();
    ShowStagePage(*this);
    StagePanel& page = StagePanel::Find();
    page.MoveToNextLevel();
    page.RefreshLevelList();
}

void GameManager::BackToMain_LittleBoll(bool Success, bool showStagePanle) {
    EndAnimals();
    if (StagePanel* page = StagePanel::Existing())
        LeaveTargetBattle(*this, *page);
    else
        LeaveOtherBattle(Success, showStagePanle);
    gameState = GameState::Menu;
}

void GameManager::BackToMain(bool /*Success*/, bool showStagePanle) {
    UIController::Instance().ShowDownPanel(0);
    UIController::Instance().Enter(false);
    BackToMain_LittleBoll(true, showStagePanle);
}

}  // namespace corvenly
