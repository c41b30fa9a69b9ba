#pragma once

#include <vector>

#include "framework/ui/UIBase.h"

namespace corvenly {

class Button;
class ParticleSystem;
class Text;

/// A panel with three stars that light one after the other, a reward, and the mark of a reward box.
class StarPanel : public UIBase {
public:
    Ref<ParticleSystem> guang;                    ///< the light behind the stars
    std::vector<Ref<ParticleSystem>> array_Star;  ///< each star's burst
    std::vector<Ref<GameObject>> array_StarObj;   ///< the lit stars
    Ref<Button> btn_Double;
    Ref<Text> text_Money;
    Ref<GameObject> rewardBox;
    bool isHaveRewardBox = false;

    /// Puts the stars out.
    void ResetPanel();
    /// Hides at once.
    void OnExit() override;
    Routine StarTween(int starCount);
    /// The stars alone, without bursts or sound.
    Routine showGotStarts(int startcount);
};

/// The success panel of any mode: its reward is collected once, or doubled for a rewarded ad.
class CollectPanel : public StarPanel {
public:
    Ref<Button> btn_Get;

    virtual void btn_GetClick() = 0;
    /// Asks for the ad.
    virtual void btn_AdGetClick();
    virtual void Ad1CallBack() = 0;

private:
    void Start() override;
};

}  // namespace corvenly
