#pragma once

#include <vector>

#include "framework/ui/UIBase.h"
#include "menus/rewards/WheelSpin.h"

namespace corvenly {

class Button;
class Text;

/// A wheel with drawn values that spins for free, as often as the player likes; a rewarded ad collects the sector under
/// the pointer. The target mode stands still while it is open.
class LuckyWheelPanel : public UIBase {
public:
    Ref<Button> btn_Again, btn_AD;
    Ref<GameObject> tr_Wheel;
    std::vector<Ref<Text>> list_WheelText;  ///< the sectors' values

    void OnEnter() override;
    void OnExit() override;
    void AutoPopEvent() override;

    /// Draws the values and spins.
    void SetData();
    /// Does nothing during a spin.
    void Rotate();
    void btn_AgainClick();
    void btn_ADClick();
    void Ad9CallBack();
    void GetReward();

private:
    void Start() override;
    Routine waitToRotate();
    void SetRotating(bool rotating);

    WheelSpin spin_;
    bool isRotate = false;
    int rotateTimes = 0;
};

}  // namespace corvenly
