// The pop-up of the ball mode's lottery machine. `objtrans` is the machine; its parent is what is shown and hidden.
#include "ballmode/lottery/RewardRobot.h"
#include "core/state/GameManager.h"
#include "engine/tween/Tween.h"

namespace corvenly {
namespace {

constexpr float kPopUpDelay = 1, kScaleSeconds = 0.3f, kHurriedSeconds = 0.01f;
constexpr float kShrunkScale = 0.2f;

Tween Shrink(GameObject& machine, float seconds) {
    KillTweens(machine);
    return TweenScale(machine, kShrunkScale, seconds).SetEase(Ease::InBack);
}

}  // namespace

void GameManager::OBJ2BIG_methord(GameObject& objtrans) {
    if (gameState == GameState::Battle) lotteryPopUp_ = StartRoutine(OBJ2BIG(objtrans));
}

Routine GameManager::OBJ2BIG(Ref<GameObject> objtrans) {
    gameState = GameState::Yaojiang;
    co_await Seconds(kPopUpDelay);
    if (gameState == GameState::Success || gameState == GameState::Fail) co_return;

    gameState = GameState::Yaojiang;  // a revive during the wait has set Battle
    objtrans->parent()->SetActive(true);
    objtrans->SetLocalScale(0);
    TweenScale(*objtrans, 1, kScaleSeconds).SetEase(Ease::OutBack).OnComplete([objtrans] {
        objtrans->Need<RewardRobot>().StartYaojiang();
    });
}

void GameManager::OBJ2SMALL(GameObject& objtrans) {
    const bool hasResult = objtrans.Need<RewardRobot>().Halt();
    if (gameState == GameState::Success) {
        Shrink(objtrans, kHurriedSeconds).OnComplete([&objtrans] { objtrans.parent()->SetActive(false); });
    } else if (hasResult) {
        gameState = GameState::Battle;
        Shrink(objtrans, kScaleSeconds).OnComplete([this, &objtrans] {
            objtrans.parent()->SetActive(false);
            if (gameState == GameState::Battle) objtrans.Need<RewardRobot>().GotReward();
        });
    }
}

void GameManager::CancelLottery(GameObject& objtrans) {
    lotteryPopUp_.Stop();
    KillTweens(objtrans);
    objtrans.Need<RewardRobot>().Halt();
    objtrans.parent()->SetActive(false);
}

}  // namespace corvenly
