/*
 * Asks for a rating, then swaps the question for the thanks. Yes books the reward as pending and
 * opens the store page; Get moves the pending sum into the upgrade wallet. Unclaimed::Keep follows
 * each change to the pending sum.
 */
#include "menus/upgrades/RatePanel.h"

#include "core/results/Unclaimed.h"
#include "core/state/GameManager.h"
#include "engine/ui/Button.h"
#include "framework/core/AudioManager.h"
#include "framework/save/SaveData.h"
#include "framework/ui/UIEventListener.h"
#include "menus/hub/UIController.h"
#include "sdk/Sdk.h"

namespace corvenly {

void RatePanel::Start() {
    UIEventListener::GET(btn_Yes).OnClick.Add(this, &RatePanel::btn_YesClick);
    UIEventListener::GET(btn_No).OnClick.Add(this, &RatePanel::btn_NoClick);
    UIEventListener::GET(btn_Get).OnClick.Add(this, &RatePanel::btn_GetClick);
}

void RatePanel::OnEnter() {
    UIBase::OnEnter();
    SetData();
}

void RatePanel::SetData() {
    AudioManager::Instance().PlaySound(AudioType::失败);
}

void RatePanel::btn_YesClick() {
    // The thanks are the player's from the rating on: they wait in the record for the Get, or for the next start.
    SaveData& save = SaveData::Instance();
    // The exchange returns the old flag, so only the first yes in a record books the reward. Later
    // ones still open the store.
    if (!std::exchange(save.RateRewardPaid, true)) {
        save.Pending.RateCash = kReward;
        Unclaimed::Keep();
    }
    Sdk::store().OpenDetailsPage();
    RateObj->SetActive(false);
    RewardObj->SetActive(true);
}

void RatePanel::btn_GetClick() {
    // Takes the sum and clears it in one step, so a second press finds 0 and just closes. With 500
    // in the wallet and 2000 pending, the wallet becomes 2500.
    const int cash = std::exchange(SaveData::Instance().Pending.RateCash, 0);
    if (cash <= 0) return PopSelf();
    const int wallet = GameManager::Instance().currentMoneyForButton + cash;
    UpgradeShop::SetWallet(wallet);
    UIController::Instance().ShowCurrentMoney(wallet);
    Unclaimed::Keep();
    PopSelf();
}

}  // namespace corvenly
