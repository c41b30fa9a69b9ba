#pragma once

#include "framework/ui/UIBase.h"

namespace corvenly {

class Button;

/// Offers to recharge every trophy for a rewarded ad.
class RefreshTrophyPanel : public UIBase {
public:
    Ref<Button> btn_AD, btn_No;

    void btn_YesClick();
    void btn_NoClick() { PopSelf(); }
    void Ad3CallBack();

private:
    void Start() override;
};

}  // namespace corvenly
