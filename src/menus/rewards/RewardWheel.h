#pragma once

#include "engine/scene/GameObject.h"
#include "menus/rewards/WheelSpin.h"

namespace corvenly {

class Button;
class Text;

/// The menu's wheel offer: a rewarded ad buys one spin, which pays the sector under the pointer. This component stands
/// outside `_rewards`, so that a spin still pays when the offer is closed before its end.
class RewardWheel : public Component {
public:
    struct Prize {
        int coins;
        int burst;  ///< coins that fly
    };
    static constexpr Prize kPrizes[WheelSpin::kSectors] = {{1000, 5}, {10000, 10}, {6000, 6}, {2200, 5},
                                                           {4000, 5}, {5200, 5},   {8888, 8}};

    Ref<GameObject> _rewards;    ///< the whole offer
    Ref<Button> btn_Double1;     ///< asks for the ad
    Ref<GameObject> _imageDraw;  ///< the wheel that turns
    Ref<GameObject> _imageBG;    ///< a tap on it closes the offer
    Ref<GameObject> choices;     ///< the buttons, which are away from the start of a spin to its payout
    Ref<GameObject> prize;       ///< names what the spin won, from its stop until the offer closes
    Ref<Text> prizeText;

    /// Shows the offer every other time, by chance, and otherwise hides it.
    void Reward();
    void image_BGClick() { _rewards->SetActive(false); }
    void btn_Double1Click();
    /// Starts a spin, unless one is running or about to pay.
    void RotateControl();

private:
    void Start() override;
    void Ad9CallBack();
    Routine waitToRotate();
    /// Ends the spin and starts its payout.
    void Money();
    Routine RewardsControl();

    WheelSpin spin_;
    bool _isRotating = false;  ///< until the payout
    bool _isRead = true;       ///< the last spin's payout has begun
};

}  // namespace corvenly
