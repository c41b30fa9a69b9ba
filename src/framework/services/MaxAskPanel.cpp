/*
 * Turns a click on either button into a saved consent answer and lets the ads start.
 */
#include "framework/services/MaxAskPanel.h"

#include "engine/ui/Button.h"
#include "framework/core/EventCenter.h"
#include "framework/save/SaveData.h"
#include "framework/services/MaxAdManager.h"
#include "framework/ui/UIEventListener.h"

namespace corvenly {

void MaxAskPanel::OnEnter() {
    UIEventListener::GET(btn_YES).OnClick.AddOnce(this, &MaxAskPanel::btn_YESClick);
    UIEventListener::GET(btn_NO).OnClick.AddOnce(this, &MaxAskPanel::btn_NOClick);
}

void MaxAskPanel::Answer(bool consent) {
    // Drops a click that arrives when another panel covers this one or it has already closed.
    if (!onTop()) return;
    SaveData::Instance().AllowUserConsent = consent ? kConsentGiven : kConsentRefused;
    // Precedes the broadcast, whose listener loads the first ads.
    MaxAdManager::Instance().SetHasUserConsent(consent);
    EventCenter::Broadcast(EventTypeEnum::InitializeAD);
    PopSelf();
}

}  // namespace corvenly
