#pragma once

#include "core/results/AdChoicePanel.h"
#include "core/results/SuccessPanelLittleBoll.h"

namespace corvenly {

/// Follows a crash. Only No is wired, and leads back to the stage page; the revives are the ball mode's.
class FailPanelFlyPlane : public AdChoicePanel {
public:
    FailPanelFlyPlane() : AdChoicePanel(2, EventTypeEnum::AdRespawn) {}

    void OnEnter() override;
    void btn_NoClick() override;
    void btn_YesClick() override;
    void Ad2CallBack() override;

private:
    void Start() override;
};

/// A success panel that no run reaches. It clears the ball field, and only its double reward pays, in coins.
class SuccessPanelFlyPlane : public SuccessPanelLittleBoll {
public:
    void OnEnter() override;
    void SetStar() { AwardAndReport(StarsByScore()); }
    void SetStarLittleBall();
    void btn_GetClick() override;
    void btn_AdGetClick() override;
    void Ad1CallBack() override;

private:
    void AwardAndReport(int stars);
};

}  // namespace corvenly
