#pragma once

#include <memory>

#include "engine/scene/Math.h"
#include "framework/core/Installed.h"

namespace corvenly {

class GameObject;
class Texture;
struct BallLevelData;

/// What the play folders ask of one another. Each of them stands on the core alone, so a call from one into another
/// goes through here. The application installs one for each run, before the scene is built.
class ModeLink : public Installed<ModeLink> {
public:
    static constexpr const char* kName = "ModeLink";

    virtual ~ModeLink() = default;

    // Answered by the target mode

    /// Starts a battle: the scene camera flies in, then the weapon's rig takes over.
    virtual void StartTargetBattle(int weaponIndex) = 0;
    /// Swaps the rig in a running battle.
    virtual void ChangeWeapon(int weaponIndex) = 0;
    /// Takes the battle away and makes input, pause, time and physics normal; safe at any time.
    virtual void ClearTargetBattle() = 0;
    /// Gives the held weapon its full load again.
    virtual void RefillWeapon() = 0;
    /// Builds a level of the table, from its row or its stored layout.
    virtual void LoadTargetLevel(int index) = 0;
    /// While a level is being built, the easter eggs keep away.
    virtual void SetLevelLoading(bool loading) = 0;
    /// The trophy of the level that stands, 1 to 12, or 0.
    virtual int levelTrophy() const = 0;
    /// Lets the level's animals run, or ends them.
    virtual void LoadAnimals() = 0;
    virtual void EndAnimals() = 0;

    // Answered by the ball mode

    /// The row that the next ball level plays.
    virtual void ChooseBallRow(const BallLevelData& row) = 0;
    /// Takes the fences of a running ball level away.
    virtual void DestroyFences() = 0;
    /// The spark of an upgrade bought, at a point of the canvas.
    virtual void ShowUpgradeEffect(Vec3 where) = 0;
    /// Recalls every ball of the arena, if there is one.
    virtual void ClearBallField() = 0;
    /// Slides the banners of a ball level in.
    virtual void ShowMissionNotice() = 0;
    /// How many icons a burst of shots that was just taken flies.
    virtual void SizeShotBurst(GameObject& burst, int shots) = 0;
    /// The star balls that the running ball level has collected.
    virtual int ballStars() const = 0;
    /// Celebrates a won ball level at two points of the canvas and leaves the arena as it was before the level.
    virtual void CelebrateBallWin(Vec3 first, Vec3 second) = 0;
    /// Puts the lottery machine back in its place on the ball battle's HUD.
    virtual void ShrinkLottery() = 0;
    /// Closes the ball battle's HUD after a result, won or not.
    virtual void LeaveBallBattle(bool won) = 0;
    /// Plays on the running ball level after a revive.
    virtual void ReviveBall() = 0;

    // Answered by the plane mode

    /// Starts the flight of the stage page's level.
    virtual void StartFlight() = 0;

    // Answered by the menus

    /// Stores all that a target-mode win earns, the moment the win is decided (`SuccessPanel::KeepWin`).
    virtual void KeepTargetWin() = 0;
    /// Leaves a battle of any mode for the menu (`BackToMain_LittleBoll`).
    virtual void BackToMenu(bool won, bool showStagePage) = 0;
    /// Runs on every return to the menu. The flag changes nothing.
    virtual void EnterMenu(bool doubled) = 0;
    /// Brings the bottom bar back.
    virtual void ShowDownPanel() = 0;
    virtual void ShowUpgradeShop(bool shown) = 0;
    /// A ball level begins: nothing is spent in it yet.
    virtual void ResetUpgradeCost() = 0;
    /// Adds the reward that `gotmoneystate` names to the upgrade wallet, with the burst.
    virtual void PayIntoWallet(int gotmoneystate) = 0;
    /// Flies `count` shots into the counter of the ball level.
    virtual void AddShots(int count) = 0;
    /// Pays coins, `burstCoins` of them flying to the money counter.
    virtual void AddMoney(int money, int burstCoins) = 0;
    /// The reward step after a collected result.
    virtual void Reward() = 0;
    /// The fireworks of a prize.
    virtual void PlayPrizeFireworks() = 0;
    /// Moves the ball stage page on to the next level.
    virtual void ShowNextBallLevel() = 0;
    /// Shows a won trophy flying into the menu.
    virtual void ShowTrophy(int index) = 0;
    /// Gives the player a trophy of the table.
    virtual void GrantTrophy(int index) = 0;
    /// The trophy's picture as the trophy page draws it; null without the page.
    virtual std::shared_ptr<const Texture> TrophyPicture(int index) = 0;
};

}  // namespace corvenly
