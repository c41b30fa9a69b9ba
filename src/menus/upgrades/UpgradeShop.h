#pragma once

#include "engine/scene/GameObject.h"

namespace corvenly {

class Button;
class Text;

/// The part of a hub that sells the ball mode's three upgrades for the upgrade wallet. A scene without the shop leaves
/// the widgets empty.
class UpgradeShop {
public:
    // For money per stone, the chance of a cross piece (shizixing) and starting shots (xiaoqiu).
    Ref<Button> addmoneyButton, addShizixingButton, addXiaoqiuNumButton;
    Ref<Text> currentMoneyperText, currentShizixingperText, currentXIAOQIUNumText;              ///< the values
    Ref<Text> currentMoneyperCostText, currentShizixingperCostText, currentXIAOQIUNumCostText;  ///< the prices

    int totalCost = 0;  ///< spent since the last ball level began

    // Each buys one level, or opens the offer when the wallet is short. The effect plays on `obj`.
    void btn_addMoneyPer(GameObject& obj) { Buy(Upgrade::Money, obj); }
    void btn_addShizixingPer(GameObject& obj) { Buy(Upgrade::Cross, obj); }
    void btn_addXiaoqiuNumPer(GameObject& obj) { Buy(Upgrade::Shots, obj); }

    /// Sets the menu's wallet, and with it the stored one, the live one and the value that a coin burst counts up to.
    /// The counter is left to the caller, or to its burst.
    static void SetWallet(int amount);

protected:
    ~UpgradeShop() = default;

    /// Once in a scene, in every mode: reads the stored wallet, rebuilds prices and values from the saved levels, and
    /// binds the buttons.
    void SetUpShop(Component& owner);

private:
    enum class Upgrade { Money, Cross, Shots };
    struct Row;

    Row RowOf(Upgrade upgrade) const;
    void Buy(Upgrade upgrade, GameObject& pressed);
    /// Adds that many levels' worth to the value and to the price, and shows both.
    void Raise(Upgrade upgrade, int levels);
};

}  // namespace corvenly
