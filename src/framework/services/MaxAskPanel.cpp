#include "framework/services/MaxAskPanel.h"

#include "engine/ui/Button.h"
#include "framework/core/EventCenter.h"
#include "framework/save/SaveData.h"
#include "framework/services/MaxAdManager.h"
#include "framework/ui/UIEventListener.h"

namespace corvenly {

void MaxAskPanel::OnEnter() {
    UIEventListener::GET(btn_YES).OnClick.Add(this, &MaxAskPanel::btn_YESClick);
    UIEventListener::GET(btn_NO).OnClick.Add(this, &MaxAskPanel::btn_NOClick);
}

void MaxAskPanel::Answer(bool consent) {
    SaveData::Instance().AllowUserConsent = consent ? kConsentGiven : kConsentRefused;
    MaxAdManager::Instance().SetHasUserConsent(consent);
    EventCenter::Broadcast(EventTypeEnum::InitializeAD);
    PopSelf();
}

}  // namespace corvenly
