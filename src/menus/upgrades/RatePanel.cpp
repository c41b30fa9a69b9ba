#include "menus/upgrades/RatePanel.h"

#include "engine/ui/Button.h"
#include "framework/core/AudioManager.h"
#include "framework/save/SaveData.h"
#include "framework/ui/UIEventListener.h"
#include "menus/hub/UIController.h"
#include "sdk/Sdk.h"
#include "targetmode/state/GameManager.h"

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
    Sdk::store().OpenDetailsPage();
    RateObj->SetActive(false);
    RewardObj->SetActive(true);
}

void RatePanel::btn_GetClick() {
    bool& paid = SaveData::Instance().RateRewardPaid;
    if (std::exchange(paid, true)) return PopSelf();
    const int wallet = GameManager::Instance().currentMoneyForButton + kReward;
    UpgradeShop::SetWallet(wallet);
    UIController::Instance().ShowCurrentMoney(wallet);
    PopSelf();
}

}  // namespace corvenly
