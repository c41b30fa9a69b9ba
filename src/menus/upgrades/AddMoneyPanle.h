#pragma once

#include "core/results/AdChoicePanel.h"

namespace corvenly {

class Text;

/// Offers to refill the upgrade wallet for a rewarded ad.
class AddMoneyPanle final : public AdChoicePanel {
public:
    Ref<Text> moneytext;  ///< the offered amount

    AddMoneyPanle() : AdChoicePanel(12, EventTypeEnum::AdAddMoney) {}

    void OnEnter() override;
    void Ad2CallBack() override;
};

}  // namespace corvenly
