#pragma once

#include "engine/tween/Tween.h"

namespace corvenly {

class Button;

/// Once a ball level is built: one of three bonuses for a rewarded ad, or a plain start. It sits on the HUD's root.
class StartOffer : public Component {
public:
    Ref<GameObject> StartADRewardPanel;  ///< the whole offer
    Ref<GameObject> ADRandomRewards;     ///< its part that grows and shrinks, with a canvas group
    Ref<Button> GetZHAYAOButton;         ///< four dynamites (zhayao)
    Ref<Button> GetMoveZHALANButton;     ///< the funnel, or "moving fence" (zhalan)
    Ref<Button> GetBINGGANButton;        ///< four biscuits (binggan)
    Ref<Button> closeStartADPanelButton;
    Ref<GameObject> funnelNote, noFunnelNote;  ///< one shows, by whether the level has a funnel to give
    Ref<GameObject> funnelVideo;               ///< the funnel's ad sign, away when it has none to give

    void Show();
    /// At once, without starting the level.
    void Hide();

    void btn_GETZHAOYAOClick() { AskFor(13, &StartOffer::GETZHAOYAOAdCallBack); }
    /// A level with no room for the funnel takes no ad for it.
    void btn_GETMoveZHALANClick();
    void btn_GETBINGGANClick() { AskFor(15, &StartOffer::GETBINGGANAdCallBack); }
    void GETZHAOYAOAdCallBack();
    void GETMoveZHANLANAdCallBack();
    void GETBINGGANAdCallBack();
    void CloseStartADPanel();

private:
    void Start() override;

    /// Asks for the ad or, when ads are off, grants at once.
    void AskFor(int adReason, void (StartOffer::*grant)());
    /// Takes no more taps from now on.
    void ShrinkAway();
};

}  // namespace corvenly
