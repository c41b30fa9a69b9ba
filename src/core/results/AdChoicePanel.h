#pragma once

#include "framework/core/EventTypeEnum.h"
#include "framework/ui/UIBase.h"

namespace corvenly {

class Button;

/// A yes-or-no panel whose Yes is paid for with a rewarded ad: the ball mode's revive and the upgrade wallet's offer.
class AdChoicePanel : public UIBase {
public:
    Ref<Button> btn_Yes, btn_No;
    Ref<Button> btn_Free;  ///< hidden on every entry

    void OnEnter() override;
    /// Hides at once.
    void OnExit() override { object().SetActive(false); }

    void SetData();
    /// Asks for the ad or, when ads are off, grants at once.
    virtual void btn_YesClick();
    virtual void btn_NoClick() { PopSelf(); }
    /// Goes on with a full load for the target mode's weapon.
    void btn_FreeClick();
    /// Grants what the ad was watched for.
    virtual void Ad2CallBack() = 0;
    /// Adds shots one by one.
    Routine AddBullet(int addCount);

protected:
    AdChoicePanel(int adReason, EventTypeEnum adWatched) : adReason_(adReason), adWatched_(adWatched) {}

    void Start() override;

private:
    int adReason_;
    EventTypeEnum adWatched_;
};

}  // namespace corvenly
