#pragma once

#include <optional>
#include <vector>

#include "engine/scene/GameObject.h"

namespace corvenly {

/// A pooled burst of coins that fly into the money counter one by one and count it up.
class AddMoneyTween : public Component {
public:
    /// The rewards that a burst can count into the upgrade wallet.
    static constexpr int kOffer = 0, kBallLevel = 1, kDoubledBallLevel = 2;

    Template item_Money;  ///< one coin
    int itemCount = 0;
    Ref<GameObject> target;  ///< where the coins fly; the menu's `flyPos` unless set

    /// The amount of one of those rewards as the game stands now; nothing for any other state.
    static std::optional<int> RewardOf(int state);
    /// What a won ball level pays into the upgrade wallet, single (`kBallLevel`) or doubled.
    static int BallLevelReward(int level, int state);
    /// The state names the reward that is counted. With any other the coins only fly.
    void SetStart(int gotmoneystate);

private:
    Routine CreateItem();
    Routine waitToFly();
    void OnCoinLanded();
    GameObject& counter() const;

    std::optional<int> reward_;
    std::vector<Ref<GameObject>> list_Item;
    int addmoneyCount = 0;    ///< coins landed so far
    int nowmoneyfortext = 0;  ///< the amount last shown
};

}  // namespace corvenly
