/*
 * Runs the lottery pop-up as a sequence of game states: Battle becomes Yaojiang while the machine
 * waits, grows and spins, and Battle again when it shrinks with a result. The prize is paid only
 * after the shrink, by `RewardRobot::GotReward`. The pending pop-up is kept in `lotteryPopUp`, so
 * that it can be cancelled.
 */
#include "ballmode/lottery/Lottery.h"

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

Routine OBJ2BIG(Ref<GameObject> objtrans) {
    GameManager& game = GameManager::Instance();
    game.gameState = GameState::Yaojiang;
    co_await Seconds(kPopUpDelay);
    // The level can be decided during the one-second wait. Its state then stands and the machine
    // stays hidden.
    if (game.gameState == GameState::Success || game.gameState == GameState::Fail) co_return;

    game.gameState = GameState::Yaojiang;  // a revive during the wait has set Battle
    objtrans->parent()->SetActive(true);
    objtrans->SetLocalScale(0);
    TweenScale(*objtrans, 1, kScaleSeconds).SetEase(Ease::OutBack).OnComplete([objtrans] {
        objtrans->Need<RewardRobot>().StartYaojiang();
    });
}

}  // namespace

void OBJ2BIG_methord(GameManager& game, GameObject& objtrans) {
    if (game.gameState == GameState::Battle) game.lotteryPopUp = game.StartRoutine(OBJ2BIG(objtrans));
}

void OBJ2SMALL(GameManager& game, GameObject& objtrans) {
    // `Halt` reports a result once per run. When the close button and the last reel both get here,
    // the second call finds none and cannot pay again.
    const bool hasResult = objtrans.Need<RewardRobot>().Halt();
    if (game.gameState == GameState::Success) {
        Shrink(objtrans, kHurriedSeconds).OnComplete([&objtrans] { objtrans.parent()->SetActive(false); });
    } else if (hasResult) {
        game.gameState = GameState::Battle;
        Shrink(objtrans, kScaleSeconds).OnComplete([&game, &objtrans] {
            objtrans.parent()->SetActive(false);
            // The level may end during the 0.3 seconds of shrinking, so the state is tested again
            // before paying.
            if (game.gameState == GameState::Battle) objtrans.Need<RewardRobot>().GotReward();
        });
    }
}

void CancelLottery(GameManager& game, GameObject& objtrans) {
    game.lotteryPopUp.Stop();
    // This also drops a shrink's completion, which would otherwise still pay.
    KillTweens(objtrans);
    objtrans.Need<RewardRobot>().Halt();
    objtrans.parent()->SetActive(false);
}

}  // namespace corvenly
