/*
 * Plays a burst of coins and counts its reward up in step with them. SetStart fixes the amount,
 * CreateItem scatters the coins, and waitToFly sends them off one at a time, with OnCoinLanded
 * updating the shown sum after each. The routine then returns the coins to the pool and hides the
 * burst.
 */
#include "framework/ui/AddMoneyTween.h"

#include "engine/tween/Tween.h"
#include "framework/core/AudioManager.h"
#include "framework/core/GameLink.h"
#include "framework/core/GameObjectPool.h"
#include "framework/data/GameTables.h"
#include "framework/save/SaveData.h"
#include "framework/ui/BurstPiece.h"

namespace corvenly {
namespace {

constexpr float kHoverSeconds = 0.1f;
constexpr float kFlightSeconds = 0.07f, kRestSeconds = 1;
constexpr float kPulseScale = 1.3f, kPulseSeconds = 0.15f;

}  // namespace

std::optional<int> AddMoneyTween::RewardOf(int state) {
    if (state == kOffer) {
        // A completed level beyond this build's table, from a build with a longer one, pays as its last level does.
        const int levels = int(PackagedTables().list_LevelData.size());
        // With 30 levels in the table, 5 completed pay 5 * 200 + 10000 = 11000, and 40 count as
        // 29. The inner max keeps the upper bound from falling below 0 when the table is empty.
        return std::clamp(SaveData::Instance().completeLevel, 0, std::max(levels - 1, 0)) * 200 + 10000;
    }
    if (state == kBallLevel || state == kDoubledBallLevel)
        return BallLevelReward(GameLink::Instance().nowLevel(), state);
    return std::nullopt;
}

int AddMoneyTween::BallLevelReward(int level, int state) {
    // The state doubles as the factor: level 4 pays 500 for state 1 and 1000 for state 2.
    return (300 + 50 * level) * state;
}

GameObject& AddMoneyTween::counter() const {
    return target ? *target : GameLink::Instance().flyPos();
}

void AddMoneyTween::SetStart(int gotmoneystate) {
    reward_ = RewardOf(gotmoneystate);
    StartRoutine(CreateItem());
}

Routine AddMoneyTween::CreateItem() {
    for (int i = 0; i < itemCount; ++i) {
        list_Item.push_back(ScatterBurstPiece(item_Money, object()));
        co_await Seconds(kBurstPieceGapSeconds);
    }
    co_await waitToFly();
}

Routine AddMoneyTween::waitToFly() {
    co_await Seconds(kHoverSeconds);
    for (size_t i = 0; i < list_Item.size(); ++i) {
        // Raised before the check and the flight, so a coin that has vanished still counts and
        // OnCoinLanded sees its own coin included.
        ++addmoneyCount;
        if (!list_Item[i]) continue;
        const Tween flight = TweenMove(*list_Item[i], counter().position(), kFlightSeconds);
        flight.SetEase(Ease::InQuart).OnComplete([this] { OnCoinLanded(); });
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

void AddMoneyTween::OnCoinLanded() {
    GameLink& game = GameLink::Instance();
    GameObject& icon = counter();
    TweenScale(icon, kPulseScale, kPulseSeconds).OnComplete([&icon] { TweenScale(icon, 1, kPulseSeconds); });
    AudioManager::Instance().PlaySound(AudioType::获得钱);
    Log::Info("1111111111111111111111");

    nowmoneyfortext = game.currentMoneyForButton();
    if (reward_) {
        // An earlier burst that ends meanwhile clears the goal, and a purchase may spend coins that have yet to land.
        const int goal = game.currentMoneyForTween() > 0 ? game.currentMoneyForTween() : nowmoneyfortext;
        // Works back from the final sum: with a goal of 12000, a reward of 10000 and 10 coins, the
        // first landing shows 3000 and the tenth 12000.
        nowmoneyfortext = std::max(0, goal - *reward_ + *reward_ / itemCount * addmoneyCount);
        game.ShowCurrentMoney(nowmoneyfortext);
    }
}

}  // namespace corvenly
