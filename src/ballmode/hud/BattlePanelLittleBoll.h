#pragma once

#include <string>
#include <vector>

#include "framework/ui/UIBase.h"

namespace corvenly {

class Button;
class Image;
class Text;

/// The ball mode's HUD. It holds the start offer and the lottery machine, and decides the level. Its exit, which every
/// way out of a level passes through, stops whatever the level still has under way.
class BattlePanelLittleBoll : public UIBase {
public:
    Ref<Text> bulletNumText;
    Ref<Image> bulletImage;  ///< where gained shots fly to
    Ref<Text> moneyText;
    Ref<Image> stonesilderiamge;  ///< the progress bar
    Ref<Text> stonePersentText;
    std::vector<Ref<GameObject>> neededgotstars;  ///< the lit star of each slot
    Ref<Button> btn_Back;

    Ref<GameObject> StartADRewardPanel;  ///< the start offer; its child "ADRandomRewards" grows and shrinks
    Ref<Button> GetZHAYAOButton;         ///< four dynamites (zhayao)
    Ref<Button> GetMoveZHALANButton;     ///< the funnel, or "moving fence" (zhalan)
    Ref<Button> GetBINGGANButton;        ///< four biscuits (binggan)
    Ref<Button> closeStartADPanelButton;

    Ref<GameObject> Yaojiangji;  ///< the lottery machine, with its `RewardRobot`
    Ref<Button> closeYAOJIANGJIButton;

    bool isInBattle = false;
    bool isyanshijiance = false;  ///< "delayed check": the level-end checks are armed
    bool jianceyici = false;      ///< "check once": the level is won
    bool isZHAYAOZHAWAN = false;  ///< "the bombs have all gone off": the out-of-shots decision has been taken

    /// The HUD, or null before the first level.
    static BattlePanelLittleBoll* Find();

    void OnEnter() override;
    void OnExit() override;

    /// The share of the stones that is broken, 0 to 1. The text stops at 99.
    void ShowProgress(float fill);
    /// For the end of the level build.
    void ShowStartOffer();
    /// Wins the level: the finish banner follows, and then the success panel.
    void Finish();

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
};

}  // namespace corvenly
