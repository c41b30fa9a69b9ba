#pragma once

#include "core/results/StarPanel.h"

namespace corvenly {

/// Ends a won ball level: stores the collected star balls as its stars, and pays into the upgrade wallet, once or
/// doubled.
class SuccessPanelLittleBoll : public CollectPanel {
public:
    Ref<GameObject> successPoint1, successPoint2;  ///< where the celebration plays

    /// Stores what the win earns, the reward as waiting, and writes the record, from the moment the win is decided
    /// until the panel is left; it only ever raises what is stored.
    static void KeepWin();

    void OnEnter() override;
    void OnExit() override;

    void SetStarLittleBall();
    /// Rates by the score in place of the star balls.
    void SetStar() { Award(StarsByScore()); }
    void SetData();
    void RandomToReward();
    void btn_GetClick() override;
    void btn_AdGetClick() override;
    void Ad1CallBack() override;

protected:
    static int StarsByScore();
    /// Stores the level's stars and lights them.
    void Award(int stars);
    /// Takes the fail panel's place, clears the field and celebrates.
    void ClearField();
    /// Closes this panel and the HUD, and shows the stage page on the next level.
    void ReturnToMenu(bool doubled);
};

}  // namespace corvenly
