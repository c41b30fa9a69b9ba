/*
 * Shows the reward listed under kOffer and, once the ad callback comes, pays under that same key
 * and closes, so text and payment share one source.
 */
#include "menus/upgrades/AddMoneyPanle.h"

#include "core/state/GameManager.h"
#include "engine/ui/Text.h"
#include "framework/ui/AddMoneyTween.h"
#include "menus/hub/UIController.h"

namespace corvenly {

void AddMoneyPanle::OnEnter() {
    AdChoicePanel::OnEnter();
    moneytext->SetText(std::to_string(*AddMoneyTween::RewardOf(AddMoneyTween::kOffer)));
}

void AddMoneyPanle::Ad2CallBack() {
    UIController::Instance().PayIntoWallet(AddMoneyTween::kOffer);
    PopSelf();
}

}  // namespace corvenly
