#pragma once

#include "core/results/AdChoicePanel.h"

namespace corvenly {

/// The shots are gone and stones remain: revive for a rewarded ad, or give up. The field plays on behind it.
class FailPanelLittleboll : public AdChoicePanel {
public:
    FailPanelLittleboll() : AdChoicePanel(2, EventTypeEnum::AdRespawn) {}

    void OnEnter() override;
    void OnExit() override;
    void btn_NoClick() override;
    void Ad2CallBack() override;
};

}  // namespace corvenly
