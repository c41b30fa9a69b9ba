#pragma once

#include "core/hud/HudPanel.h"

namespace corvenly {

/// The target mode's HUD. It keeps the score and decides the battle, from `OnEnter` until `OnExit` or `Dismiss`.
class BattlePanel : public HudPanel {
public:
    Ref<GameObject> gameObject_Hint;  ///< tells a new player how to shoot

    BattlePanel() : HudPanel(kGoalShares) {}

    /// The HUD, or null before the first battle.
    static BattlePanel* Find();

    void OnEnter() override;
    void Dismiss() override;

private:
    void Update() override;
    void Display(const std::string& property) override;
    void btn_BackClick() override;
    float scoreShare() const override;
    bool winDecided() const override;

    void DecideWithoutShots();
    void DecideByBar();
    /// Ends the battle as won, and stores the win at once.
    void Win();
    void RecordTrophy();

    bool isInBattlePanel = false;
    float tempTime = 0;  ///< seconds without shots
    bool tempb = false;  ///< the finish banner has been shown in this wait
};

}  // namespace corvenly
