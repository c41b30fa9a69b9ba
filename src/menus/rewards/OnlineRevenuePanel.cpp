/*
 * Shows the gathered coins and pays them out, single or double. SetData copies the amount into the
 * save record when the panel is entered; the plain button and the ad's event then both end in
 * Collect, which clears the amount, pays and closes.
 */
#include "menus/rewards/OnlineRevenuePanel.h"

#include "core/results/Unclaimed.h"
#include "core/state/GameManager.h"
#include "engine/ui/Ui.h"
#include "framework/core/EventCenter.h"
#include "framework/ui/UIEventListener.h"
#include "menus/hub/UIController.h"

namespace corvenly {
namespace {

constexpr int kRevenueAd = 5;
constexpr int kPlainBurst = 5, kDoubledBurst = 10;

}  // namespace

void OnlineRevenuePanel::Start() {
    UIEventListener::GET(btn_AD).OnClick.Add(this, &OnlineRevenuePanel::btn_YesClick);
    UIEventListener::GET(btn_No).OnClick.Add(this, &OnlineRevenuePanel::btn_NoClick);
    EventCenter::AddListener(EventTypeEnum::AdOnlineRevenue, this, &OnlineRevenuePanel::Ad5CallBack);
}

void OnlineRevenuePanel::OnEnter() {
    UIBase::OnEnter();
    SetData();
}

void OnlineRevenuePanel::SetData() {
    const int revenue = GameManager::Instance().OnlineRevenue;
    text_Money->SetText(std::to_string(revenue));
    // On show, it is the player's: kept, in case the game ends before the choice.
    Unclaimed::Get().RevenueCoins = revenue;
    Unclaimed::Keep();
}

void OnlineRevenuePanel::btn_YesClick() {
    if (!onTop()) return;
    GameManager& game = GameManager::Instance();
    // Nobody should sit through an ad to double nothing.
    game.OnlineRevenue > 0 ? game.ShowRewardAD(kRevenueAd) : PopSelf();
}

void OnlineRevenuePanel::btn_NoClick() {
    Collect(1, kPlainBurst);
}

void OnlineRevenuePanel::Ad5CallBack() {
    Collect(2, kDoubledBurst);
}

void OnlineRevenuePanel::Collect(int times, int burstCoins) {
    // Taking the amount and leaving 0 makes a second call pay nothing. With 40 gathered, the plain
    // button pays 40 and the ad 80; with 0 the panel just closes.
    const int revenue = std::exchange(GameManager::Instance().OnlineRevenue, 0);
    // The kept copy goes before the coins are added, so that the same revenue is not held in both
    // places.
    Unclaimed::Get().RevenueCoins = 0;
    if (revenue > 0) UIController::Instance().AddMoney(revenue * times, false, burstCoins);
    PopSelf();
}

}  // namespace corvenly
