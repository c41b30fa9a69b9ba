#pragma once

#include "framework/ui/UIBase.h"

namespace corvenly {

class Button;
class Text;

/// The shop page: a daily gift of coins, coins for a rewarded ad, and three packs of weapon cards.
class ShopPanel : public UIBase {
public:
    static constexpr int kGiftCoins = 300;
    static constexpr int kLeastAdCoins = 100, kMostAdCoins = 1000;

    Ref<Button> btn_Free;
    Ref<GameObject> obj_Received;  ///< stands in for `btn_Free` once the day's gift is taken
    Ref<Button> btn_AdFree;
    Ref<GameObject> obj_MoneyTween;  ///< a text that rises from its parent's centre with what an ad paid

    int costMoney4yellow = 0, costMoney4blue = 0, costMoney4red = 0;  ///< the packs' prices
    int yellowCardNuber = 0, blueCardNuber = 0, redCardNuber = 0;     ///< the cards in each
    Ref<Text> yellowCardCost, blueCardCost, redCardCost;
    Ref<Button> buyYellowCard, buyBlueCard, buyRedCard;

    /// Writes the prices.
    void SetCardCost();
    /// Shows the gift's button or its mark. Runs at the start and after a claim, not as midnight passes.
    void CheckDailyGift();
    void btn_FreeClick();
    void btn_AdFreeClick();
    void Ad6CallBack();
    void btn_BuyCard(int cost, int cardNumber);

private:
    void Start() override;
    void ShowAdCoins(int coins);
};

}  // namespace corvenly
