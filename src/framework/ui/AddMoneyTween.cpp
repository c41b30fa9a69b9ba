#include "framework/ui/AddMoneyTween.h"

#include <optional>

#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "framework/core/AudioManager.h"
#include "framework/core/GameLink.h"
#include "framework/core/GameObjectPool.h"
#include "framework/core/TransformExtensions.h"
#include "framework/save/SaveData.h"

namespace corvenly {
namespace {

constexpr int kScatter = 100;  // canvas units to each side
constexpr float kScatterSeconds = 0.2f, kCoinGapSeconds = 0.04f, kHoverSeconds = 0.1f;
constexpr float kFlightSeconds = 0.07f, kRestSeconds = 1;
constexpr float kPulseScale = 1.3f, kPulseSeconds = 0.15f;

std::optional<int> RewardOf(int state) {
    if (state == 0) return SaveData::Instance().completeLevel * 200 + 10000;
    if (state == 1 || state == 2) return (300 + 50 * GameLink::Instance().nowLevel()) * state;
    return std::nullopt;
}

}  // namespace

void AddMoneyTween::SetStart(int gotmoneystate) {
    StartRoutine(CreateItem(gotmoneystate));
}

Routine AddMoneyTween::CreateItem(int state) {
    for (int i = 0; i < itemCount; ++i) {
        GameObject& coin = GameObjectPool::Instance().CreateObject(item_Money, object());
        TransformExtensions::InitTransformLocal(coin);
        coin.SetActive(true);
        list_Item.push_back(coin);
        const Vec3 place{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter), 0};
        TweenLocalMove(coin, place, kScatterSeconds);
        co_await Seconds(kCoinGapSeconds);
    }
    co_await waitToFly(state);
}

Routine AddMoneyTween::waitToFly(int state) {
    co_await Seconds(kHoverSeconds);
    for (size_t i = 0; i < list_Item.size(); ++i) {
        ++addmoneyCount;
        if (!list_Item[i]) continue;
        const Tween flight = TweenMove(*list_Item[i], GameLink::Instance().flyPos().position(), kFlightSeconds);
        flight.SetEase(Ease::InQuart).OnComplete([this, state] { OnCoinLanded(state); });
        const auto landed = [&flight] { return !flight.alive(); };
        co_await Until(landed);
    }
    addmoneyCount = 0;

    co_await Seconds(kRestSeconds);
    for (const Ref<GameObject>& coin : list_Item) GameObjectPool::Instance().CloseGameObjectImmediately(coin);
    list_Item.clear();
    GameLink::Instance().SetCurrentMoneyForTween(0);
    object().SetActive(false);
}

void AddMoneyTween::OnCoinLanded(int state) {
    GameLink& game = GameLink::Instance();
    GameObject& counter = game.flyPos();
    TweenScale(counter, kPulseScale, kPulseSeconds).OnComplete([&counter] { TweenScale(counter, 1, kPulseSeconds); });
    AudioManager::Instance().PlaySound(AudioType::获得钱);
    Log::Info("1111111111111111111111");

    nowmoneyfortext = game.currentMoneyForButton();
    if (const std::optional<int> reward = RewardOf(state)) {
        nowmoneyfortext = game.currentMoneyForTween() - *reward + *reward / itemCount * addmoneyCount;
        game.ShowCurrentMoney(nowmoneyfortext);
    }
}

}  // namespace corvenly
