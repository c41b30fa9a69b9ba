/*
 * Runs the shop's three kinds of offer, which `Start` binds to their buttons. The daily gift is
 * checked against the claims in the save record; the ad's coins are paid only when the
 * `AdFreeMoney` event arrives; a card pack opens only if its price could be taken. Coins are
 * credited through `UIController`.
 */
#include "menus/settings/ShopPanel.h"

#include "core/state/GameManager.h"
#include "engine/scene/Random.h"
#include "engine/ui/Ui.h"
#include "framework/core/EventCenter.h"
#include "framework/save/SaveData.h"
#include "framework/ui/UIEventListener.h"
#include "framework/ui/UIManager.h"
#include "menus/hub/UIController.h"
#include "menus/rewards/RewardBoxPanel.h"

namespace corvenly {
namespace {

constexpr int kFreeCoinsAd = 6;
constexpr int kBurstCoins = 2;
constexpr float kRise = 170, kRiseSeconds = 1.5f;

// Drops the time of day, so that two moments of the same date compare equal.
int DayNumber(const DateTime& time) {
    return int(time.day().time_since_epoch().count());
}

/// Each calendar day pays once. A clock set back finds the day of the last claim ahead of it: the gift is due, once,
/// and not held back until that day comes round; nor does a clock turned back and forth pay again for a day it paid.
bool ReceivedToday() {
    const SaveData& save = SaveData::Instance();
    const int today = DayNumber(DateTime::Now());
    // The last claim alone is not enough: after claims on days 10 and 11, a clock set back to 10
    // differs from the last claim, but the list still holds 10.
    return DayNumber(save.gotDailyFreeGift) == today || std::ranges::count(save.List_GiftDays, today) > 0;
}

void KeepClaim() {
    SaveData& save = SaveData::Instance();
    save.gotDailyFreeGift = DateTime::Now();
    std::vector<int>& days = save.List_GiftDays;
    // Taken from the stamp just stored and not from a second reading of the clock, so the two
    // agree even at midnight.
    days.push_back(DayNumber(save.gotDailyFreeGift));
    // New days go to the back, so the oldest are cut from the front, and the list holds at most
    // `kGiftDaysKept` entries.
    if (days.size() > SaveData::kGiftDaysKept) days.erase(days.begin(), days.end() - SaveData::kGiftDaysKept);
}

}  // namespace

void ShopPanel::Start() {
    const auto onClick = [](const Ref<Button>& button) -> auto& {
        return UIEventListener::GET(button).OnClick;
    };
    onClick(btn_Free).Add(this, &ShopPanel::btn_FreeClick);
    onClick(btn_AdFree).Add(this, &ShopPanel::btn_AdFreeClick);
    // Price and card count are read at the tap, not when the listener is added, so later changes
    // to these fields take effect.
    onClick(buyYellowCard).Add(this, [this] { btn_BuyCard(costMoney4yellow, yellowCardNuber); });
    onClick(buyBlueCard).Add(this, [this] { btn_BuyCard(costMoney4blue, blueCardNuber); });
    onClick(buyRedCard).Add(this, [this] { btn_BuyCard(costMoney4red, redCardNuber); });
    Log::Info("{}", SaveData::Instance().gotDailyFreeGift.ToText());
    CheckDailyGift();
    EventCenter::AddListener(EventTypeEnum::AdFreeMoney, this, &ShopPanel::Ad6CallBack);
}

void ShopPanel::SetCardCost() {
    yellowCardCost->SetText(std::to_string(costMoney4yellow));
    blueCardCost->SetText(std::to_string(costMoney4blue));
    redCardCost->SetText(std::to_string(costMoney4red));
}

void ShopPanel::CheckDailyGift() {
    const bool received = ReceivedToday();
    btn_Free->object().SetActive(!received);
    obj_Received->SetActive(received);
}

void ShopPanel::btn_FreeClick() {
    // Asked again at the tap, since the button may have been left on display from an earlier
    // check.
    if (ReceivedToday()) return;
    // The claim is recorded before the coins are added, and the button gives way to its mark
    // afterwards.
    KeepClaim();
    UIController::Instance().AddMoney(kGiftCoins, false, kBurstCoins);
    CheckDailyGift();
}

void ShopPanel::btn_AdFreeClick() {
    GameManager::Instance().ShowRewardAD(kFreeCoinsAd);
}

void ShopPanel::Ad6CallBack() {
    // The upper bound of `Range` is exclusive, so the added 1 lets the full 1000 be drawn: the
    // result runs from 100 to 1000.
    const int coins = Random::Range(kLeastAdCoins, kMostAdCoins + 1);
    ShowAdCoins(coins);
    UIController::Instance().AddMoney(coins, false, kBurstCoins);
}

void ShopPanel::ShowAdCoins(int coins) {
    GameObject& label = *obj_MoneyTween;
    // If an earlier label is still rising, its tween has to end here; otherwise its completion
    // would hide the new amount too early.
    KillTweens(label);
    label.Need<Text>().SetText(fmt::format("+{}", coins));
    label.SetLocalPosition(Vec3(0));
    label.SetActive(true);
    TweenLocalMoveY(label, kRise, kRiseSeconds).OnComplete([&label] { label.SetActive(false); });
}

void ShopPanel::btn_BuyCard(int cost, int cardNumber) {
    if (UIController::Instance().CostMoney(cost))
        RewardBoxPanel::Open(cardNumber);
    else  // a toast, which stays off the panel stack
        UIManager::Instance().PushTips(UIPanelType::TipsPanel, false);
}

}  // namespace corvenly
