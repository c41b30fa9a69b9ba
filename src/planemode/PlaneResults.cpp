#include "planemode/PlaneResults.h"

#include "engine/ui/Button.h"
#include "framework/core/AudioManager.h"
#include "framework/core/GameObjectPool.h"
#include "framework/ui/UIEventListener.h"
#include "planemode/SpwanSCENE.h"
#include "targetmode/state/GameManager.h"

namespace corvenly {

void FailPanelFlyPlane::Start() {
    UIEventListener::GET(btn_No).OnClick.Add(this, &FailPanelFlyPlane::btn_NoClick);
}

void FailPanelFlyPlane::OnEnter() {
    GameManager::Instance().gameState = GameState::Fail;
}

void FailPanelFlyPlane::btn_NoClick() {
    PopSelf();
    SpwanSCENE& scene = *SpwanSCENE::instance;
    scene.stagePanel->SetActive(true);
    scene.isGameStart = false;
    GameObjectPool::Instance().RemoveAll();
    Destroy(scene.flyPlane);

    // The music's source was in the pool too. It is gone at the end of this frame, so the new one waits for the next.
    GameManager::Instance().StartWaitToDo(0, [] { AudioManager::Instance().ChangeBgm(AudioType::主界面BGM); });
}

}  // namespace corvenly
