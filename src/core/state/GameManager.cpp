/*
 * Sets up the run's shared state at start, grows the online revenue each frame, and runs delayed
 * actions and sounds as coroutines. `Start` brings up the social SDK, whose callbacks activate the
 * app and stop or resume scaled time.
 */
#include "core/state/GameManager.h"

#include "engine/scene/Prelude.h"
#include "framework/core/AudioManager.h"
#include "framework/services/LogServerManager.h"
#include "framework/services/MaxAdManager.h"
#include "sdk/Sdk.h"

namespace corvenly {
namespace {}  // namespace

void GameManager::OnCreate() {
    Log::Info("AAAAAAAAAAAAAAAAA");
    for (size_t i = 0; i < cardName.size(); ++i) cardxuhao2Name[int(i)] = cardName[i];
    Log::SetEnabled(true);
}

void GameManager::Start() {
    nomalFixedUpdate = Time::fixedStep();
    LogServerManager::Instance().LogEnterFirst();
    Time::SetTargetFrameRate(60);
    // An SDK that is already up needs only the activation; otherwise `InitCallback` does it once
    // `Init` is through.
    if (Sdk::social().isInitialized())
        Sdk::social().ActivateApp();
    else
        Sdk::social().Init(InitCallback, OnHideGame);
    OnlineRevenue = kFirstRevenue;
}

void GameManager::Update() {
    time += Time::delta();
    if (time <= kRevenueSeconds) return;
    // Time beyond the limit is dropped: a step at 60.3 seconds starts again from 0, not 0.3.
    time = 0;
    OnlineRevenue += kRevenueStep;
}

void GameManager::InitCallback() {
    if (!Sdk::social().isInitialized()) return Log::Info("Failed to initialise the social-network SDK");
    Sdk::social().ActivateApp();
    Log::Error("初始化成功");  // initialised
}

void GameManager::OnHideGame(bool isGameShown) {
    if (!isGameShown) Log::Error("123123");
    Time::SetScale(isGameShown ? 1 : 0);
}

void GameManager::ShowRewardAD(int ADindex) {
    // Set before the ad is shown, so the reason is in place when its outcome arrives.
    WhitchAd = ADindex;
    MaxAdManager::Instance().ShowRewardedAd();
}

RoutineHandle GameManager::StartWaitToDo(float waitTime, std::function<void()> action) {
    return StartRoutine(WaitToDo(waitTime, std::move(action)));
}

// `action` is taken by value: the coroutine keeps its own copy across the wait, after the caller's
// is gone.
Routine GameManager::WaitToDo(float waitTime, std::function<void()> action) {
    co_await Seconds(waitTime);
    action();
}

void GameManager::PlaySound(AudioType type, float waittime) {
    StartRoutine(PlayTheSound(type, waittime));
}

Routine GameManager::PlayTheSound(AudioType type, float waittime) {
    co_await Seconds(waittime);
    AudioManager::Instance().PlaySound(type);
}

}  // namespace corvenly
