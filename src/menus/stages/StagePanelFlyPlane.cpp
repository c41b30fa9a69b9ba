/*
 * Runs the plane mode's stage page. Start binds Play and changes the music, and a list click
 * passes its index to ChooseBallLevel. Play sets the Battle state before the flight starts, then
 * hides the page.
 */
#include "menus/stages/StagePanelFlyPlane.h"

#include "core/ModeLink.h"
#include "core/state/GameManager.h"
#include "engine/ui/ListView.h"
#include "framework/core/AudioManager.h"
#include "menus/stages/BallRow.h"

namespace corvenly {

void StagePanelFlyPlane::Start() {
    BindPlay();
    AudioManager::Instance().ChangeBgm(AudioType::主界面BGM);
}

void StagePanelFlyPlane::MyLoadScene(ListView&, ListItem& item) {
    ChooseBallLevel(item.index());
}

void StagePanelFlyPlane::btn_PlayClick() {
    AudioManager::Instance().PlaySound(AudioType::按钮点击);
    GameManager::Instance().gameState = GameState::Battle;
    StopAllRoutines();
    ModeLink::Instance().StartFlight();
    object().SetActive(false);
}

}  // namespace corvenly
