/*
 * Start binds both buttons and listens for the event that grants the refill. Yes only asks for the
 * ad; the recharge waits for AdRefreshTrophy.
 */
#include "menus/trophies/RefreshTrophyPanel.h"

#include "core/state/GameManager.h"
#include "engine/ui/Button.h"
#include "framework/core/EventCenter.h"
#include "framework/save/SaveData.h"
#include "framework/ui/UIEventListener.h"

namespace corvenly {
namespace {

constexpr int kRefillAd = 3;

}  // namespace

void RefreshTrophyPanel::Start() {
    UIEventListener::GET(btn_AD).OnClick.Add(this, &RefreshTrophyPanel::btn_YesClick);
    UIEventListener::GET(btn_No).OnClick.Add(this, &RefreshTrophyPanel::btn_NoClick);
    EventCenter::AddListener(EventTypeEnum::AdRefreshTrophy, this, &RefreshTrophyPanel::Ad3CallBack);
}

void RefreshTrophyPanel::btn_YesClick() {
    if (onTop()) GameManager::Instance().ShowRewardAD(kRefillAd);
}

void RefreshTrophyPanel::Ad3CallBack() {
    // The list holds the seconds still missing from each charge, so zero means full. Entries of
    // trophies not yet won are cleared too.
    std::ranges::fill(SaveData::Instance().List_TrophyTime.items(), 0);
    PopSelf();
}

}  // namespace corvenly
