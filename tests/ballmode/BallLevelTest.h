#pragma once

#include "ballmode/field/FieldTest.h"
#include "ballmode/hud/BattlePanelLittleBoll.h"
#include "ballmode/lottery/RewardRobot.h"
#include "menus/hub/UIController.h"

namespace corvenly {

/// A ball level with its HUD and panels, and the menu around it.
class BallLevelTest : public FieldTest {
protected:
    static constexpr char kHud[] = "BattlePanelLittleBoll";
    static constexpr char kSuccess[] = "SuccessPanelLittleBoll";
    static constexpr char kFail[] = "FailPanelLittleboll";

    static BattlePanelLittleBoll& hud() { return *BattlePanelLittleBoll::Find(); }
    static RewardRobot& machine() { return hud().Yaojiangji->Need<RewardRobot>(); }
    static UIController& hub() { return UIController::Instance(); }

    /// Waits until the panel is on top and has grown in.
    [[nodiscard]] bool Opens(std::string_view panel, float seconds = 10);
    /// `PlayEmpty`, and on until the level-end checks are armed.
    void PlayArmed();
    /// Sets off a cross bomb.
    void Blast(Vec2 place);
    /// Bombs the stone of `PlayEmpty`.
    void BreakLastStone();
    /// Bombs a slot machine.
    void HitSlotMachine();
    /// The same, and on until its reels turn.
    void SpinReels();
    void FireLastShot();
    /// Every place that holds or shows the upgrade wallet in the menu has this amount.
    static void ExpectWallet(int amount);
    /// The menu shows, and nothing is left of a level.
    void ExpectCleanMenu();
    /// The "result" of each "stage_end" report so far.
    std::vector<std::string> reportedResults() const;
};

}  // namespace corvenly
