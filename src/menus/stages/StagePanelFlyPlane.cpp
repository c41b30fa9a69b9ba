#include "menus/stages/StagePanelFlyPlane.h"

#include "engine/ui/ListView.h"
#include "framework/core/AudioManager.h"
#include "menus/stages/BallRow.h"
#include "targetmode/state/GameManager.h"

namespace corvenly {

void StagePanelFlyPlane::MyLoadScene(ListView&, ListItem& item) {
    ChooseBallLevel(item.index());
}

void StagePanelFlyPlane::btn_PlayClick() {
    AudioManager::Instance().PlaySound(AudioType::按钮点击);
    GameManager::Instance().gameState = GameState::Battle;
    StopAllRoutines();
    object().SetActive(false);
}

}  // namespace corvenly
