#pragma once

#include "core/hud/HudPanel.h"

namespace corvenly {

class PlayStarFly;
class StartOffer;

/// The ball mode's HUD. It holds the start offer and the lottery machine, and decides the level. Its exit, which every
/// way out of a level passes through, stops whatever the level still has under way.
class BattlePanelLittleBoll : public HudPanel {
public:
    Ref<Text> bulletNumText;
    Ref<Image> bulletImage;  ///< where gained shots fly to
    Ref<Text> moneyText;
    Ref<Image> stonesilderiamge;  ///< the progress bar
    Ref<Text> stonePersentText;
    Ref<GameObject> stonesLeft;  ///< how many plain stones are still to break, while there are any
    Ref<Text> stonesLeftText;
    std::vector<Ref<GameObject>> neededgotstars;  ///< the lit star of each slot
    std::vector<Ref<PlayStarFly>> flyingStars;    ///< those that have left their ball in this level
    Ref<GameObject> scoreWidgets;                 ///< hidden unless the developer's key scores

    Ref<StartOffer> startOffer;
    Ref<GameObject> Yaojiangji;  ///< the lottery machine, with its `RewardRobot`
    Ref<Button> closeYAOJIANGJIButton;

    bool isInBattle = false;
    bool isyanshijiance = false;  ///< "delayed check": the level-end checks are armed
    bool jianceyici = false;      ///< "check once": the level is won
    bool isZHAYAOZHAWAN = false;  ///< "the bombs have all gone off": the out-of-shots decision has been taken

    BattlePanelLittleBoll() : HudPanel({0.3f, 0.6f, 0.8f}) {}

    /// The HUD, or null before the first level.
    static BattlePanelLittleBoll* Find();

    void OnEnter() override;
    void Dismiss() override;

    /// The share of the stones that is broken, 0 to 1. The text stops at 99.
    void ShowProgress(float fill);
    /// For the end of the level build.
    void ShowStartOffer();
    /// Wins the level: the finish banner follows, and then the success panel.
    void Finish();
    /// The same without deciding the level or changing the game state: stores the win at once, and opens its panel
    /// after the finish banner.
    void SetSuccess();
    /// Goes on after the fail panel with a new supply of shots, unless the level has been won behind it.
    void Revive();
    /// Closes the HUD, which must be the top panel, and brings the menu back.
    void Leave(bool won);

private:
    void Start() override;
    void Update() override;
    void Display(const std::string& property) override;
    void btn_BackClick() override;
    float scoreShare() const override;
    bool winDecided() const override { return jianceyici; }

    void ResetGauges();
    void ChangeMoney(int currentMoney);
    void SetBulletNumberLittleBall(int count);
    void CloseYAOJIANGJI();

    void CheckLevelEnd();
    bool outOfShots() const;
    Routine yanshijiance();
    /// Wins when only leftovers remain, and otherwise opens the fail panel.
    void waitfoe3ifGotZHAYAO_zhadiaoStone();
    Routine wait2OpenFailPanle();
};

}  // namespace corvenly
