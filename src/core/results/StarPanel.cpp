/*
 * Lights the stars of a result panel in a timed routine and connects the collect buttons. The
 * doubled reward takes a detour: the button asks for an ad, and the AdDoubleLevelReward event
 * calls Ad1CallBack, which the subclass fills in.
 */
#include "core/results/StarPanel.h"

#include "core/state/GameManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Ui.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EventCenter.h"
#include "framework/ui/UIEventListener.h"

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
    // The reward box may be unset, while the light behind the stars has to be there.
    if (rewardBox) rewardBox->SetActive(false);
    guang->object().SetActive(false);
}

Routine StarPanel::StarTween(int starCount) {
    guang->object().SetActive(true);
    // A count above the number of stars lights them all, and 0 leaves only the light behind them.
    // Three stars take about 1.5 seconds.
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
    // Nothing is paid here; the event bound in Start does that.
    GameManager::Instance().ShowRewardAD(kDoubleRewardAd);
}

}  // namespace corvenly
