#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

namespace corvenly {

/// A pooled burst of coins that fly into the money counter one by one and count it up.
class AddMoneyTween : public Component {
public:
    Template item_Money;  ///< one coin
    int itemCount = 0;

    /// The state names the reward that is counted: 0 the add-money offer, 1 a ball level, 2 a doubled ball level.
    /// With any other the coins only fly.
    void SetStart(int gotmoneystate);

private:
    Routine CreateItem(int state);
    Routine waitToFly(int state);
    void OnCoinLanded(int state);

    std::vector<Ref<GameObject>> list_Item;
    int addmoneyCount = 0;    ///< coins landed so far
    int nowmoneyfortext = 0;  ///< the amount last shown
};

}  // namespace corvenly
