#pragma once

#include "core/results/StarPanel.h"

namespace corvenly {

/// Ends a won target-mode battle: shows the rating and the progress that were stored when the win was decided, and pays
/// the reward, once or doubled.
class SuccessPanel : public CollectPanel {
public:
    /// Rates the battle and stores all that the win earns, the reward as waiting, and writes the record: the panel
    /// opens only later, and a quit in between must lose none of it.
    static void KeepWin();

    void OnEnter() override;
    void SetStar();
    void SetData();
    void RandomToReward();
    void btn_GetClick() override { Collect(false); }
    void Ad1CallBack() override { Collect(true); }

private:
    void Collect(bool doubled);

    int wonLevel_ = 0;  ///< by the time the reward is collected, `nowLevel` has moved on
    bool unpaid_ = false;
};

/// Brings the stage page back behind itself, and offers nothing.
class StartPanel : public StarPanel {
public:
    Ref<Button> btn_Start;

    void OnEnter() override;
    void btn_GetClick() {}

private:
    void Start() override;
};

}  // namespace corvenly
