// The reward-box panel as the end of a level.
#include "core/results/LevelResult.h"
#include "core/state/GameManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "framework/save/SaveData.h"
#include "framework/services/LogServerManager.h"
#include "framework/ui/UIManager.h"
#include "menus/hub/UIController.h"
#include "menus/rewards/RewardBoxPanel.h"

namespace corvenly {
namespace {

constexpr int kDoubleRewardAd = 1;
constexpr int kRatePromptLevel = 5;

}  // namespace

void RewardBoxPanel::SetStar() {
    const GameManager& game = GameManager::Instance();
    const int stars = LevelResult::StarsFor(float(game.NowScore()), float(game.LevelScore));
    // A level without an entry in the list makes at() throw, before a star is shown or the result
    // is logged.
    SaveData::Instance().list_LevelStarCount.at(size_t(game.nowLevel)) = stars;
    StartRoutine(StarTween(stars));
    LogServerManager::Instance().LogMissionPassEvent(std::to_string(game.nowLevel), stars);
}

Routine RewardBoxPanel::StarTween(int starCount) {
    guang->object().SetActive(true);
    // The smaller of the two counts ends the loop. Three stars play at 0.5, 1.0 and 1.5 seconds,
    // and their objects appear 0.2 later, at 0.7, 1.2 and 1.7.
    for (size_t i = 0; i < array_Star.size() && int(i) < starCount; ++i) {
        co_await Seconds(0.5f);
        array_Star[i]->Play();
        CallLater(0.2f, [this, i] { array_StarObj.at(i)->SetActive(true); });
    }
}

void RewardBoxPanel::SetData() {
    GameManager& game = GameManager::Instance();
    text_Money->SetText(std::to_string(LevelResult::CoinsFor(game.nowLevel)));
    // CompleteLevel stands first because && would otherwise skip it on every level but 5.
    if (LevelResult::CompleteLevel() && game.nowLevel == kRatePromptLevel) {
        game.HaveShowRate = true;
        UIController::Instance().ShowRate();
    }
    LevelResult::HandOverTrophy();
    AudioManager::Instance().PlaySound(AudioType::胜利);
}

void RewardBoxPanel::btn_AdGetClick() {
    // Pays nothing yet; the doubled coins come through Ad1CallBack.
    GameManager::Instance().ShowRewardAD(kDoubleRewardAd);
}

void RewardBoxPanel::Collect(bool doubled) {
    GameManager& game = GameManager::Instance();
    UIController& hub = UIController::Instance();
    // The coins are paid first, then this panel and the battle panel close, and only then does the
    // hub come up and the state change to the menu. The flag reaches both the payment and the hub.
    LevelResult::PayCoins(game.nowLevel, doubled);
    PopSelf();
    UIManager::Instance().PopPanel("BattlePanel(Clone)");
    hub.ShowDownPanel(0);
    hub.Enter(doubled);
    game.gameState = GameState::Menu;
    hub.Reward();
    AudioManager::Instance().MuteBgm(false);
}

}  // namespace corvenly
