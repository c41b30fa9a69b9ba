#pragma once

#include "framework/ui/UIBase.h"

namespace corvenly {

class Button;
class Text;

/// Pays out the coins that have gathered while the game ran: as they are, or twice over after a rewarded ad.
class OnlineRevenuePanel : public UIBase {
public:
    Ref<Button> btn_AD, btn_No;
    Ref<Text> text_Money;

    void OnEnter() override;

    void SetData();
    void btn_YesClick();
    void btn_NoClick();
    void Ad5CallBack();

private:
    void Start() override;
    void Collect(int times, int burstCoins);
};

}  // namespace corvenly
