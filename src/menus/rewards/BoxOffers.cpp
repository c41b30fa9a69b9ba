/*
 * Handles the answers to two box offers, one in exchange for an ad and one for free. Each answer
 * closes its own panel before it starts the ad or opens the box.
 */
#include "menus/rewards/BoxOffers.h"

#include "core/results/Unclaimed.h"
#include "core/state/GameManager.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIEventListener.h"
#include "menus/rewards/RewardBoxPanel.h"

namespace corvenly {
namespace {

constexpr int kOpenBoxAd = 11;

}  // namespace

void AskOpenBoxPanel::Start() {
    UIEventListener::GET(btn_YES).OnClick.Add(this, &AskOpenBoxPanel::btn_YESClick);
    UIEventListener::GET(btn_NO).OnClick.Add(this, &AskOpenBoxPanel::btn_NOClick);
}

void AskOpenBoxPanel::btn_YESClick() {
    // A tap that arrives when the panel is no longer on top is dropped, so that one offer is not
    // answered twice.
    if (!onTop()) return;
    PopSelf();
    GameManager::Instance().ShowRewardAD(kOpenBoxAd);
}

void AskOpenBoxPanel::btn_NOClick() {
    if (!onTop()) return;
    // The box has been waiting in the record during the question; taking it out without opening it
    // is what refuses it.
    Unclaimed::TakeAskedBox();
    Unclaimed::Keep();
    PopSelf();
}

void FreeBoxPanel::Start() {
    UIEventListener::GET(btn_YES).OnClick.Add(this, &FreeBoxPanel::btn_YESClick);
}

void FreeBoxPanel::btn_YESClick() {
    if (!onTop()) return;
    PopSelf();
    RewardBoxPanel::Open(RewardBoxPanel::RandomCardCount(), true);
}

}  // namespace corvenly
