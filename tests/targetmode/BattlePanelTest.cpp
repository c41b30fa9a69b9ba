/*
 * Plays battles on an emptied range and checks how the panel turns score, bullets and trophies
 * into stars, a result and a way out. The tests mostly set score and bullets directly and then let
 * game time pass, so the waits are part of what is checked.
 */
#include "engine/ui/Ui.h"
#include "framework/core/EventCenter.h"
#include "framework/data/DataManager.h"
#include "targetmode/BattleTest.h"

namespace corvenly {
namespace {

class BattlePanelTest : public BattleTest {
protected:
    static void Score(int points) { EventCenter::Broadcast(EventTypeEnum::AddScore, points); }
    static int litStars() {
        return int(std::ranges::count_if(hud().list_Goal, [](auto& goal) { return goal->At("Image").activeSelf(); }));
    }
    // The level table is searched by its flag, so the tests hold no fixed level number.
    static int FirstTrophyLevel() {
        return std::ranges::find(PackagedTables().list_LevelData, 1, &LevelData::TrophyLevel)->Id;
    }
    // Hangs the trophy just below the support and fires. The check at the end makes sure that the
    // shot hit, and also accepts a success that it has already brought about.
    void ShootTrophy() {
        GameObject& trophy = level().CreateTrophy();
        trophy.SetParent(&support->object());
        trophy.SetLocalPosition(-kUp * 0.3f);
        FireAndWait();
        ASSERT_TRUE(PoleTools::Instance().trophyBroken || game().gameState == GameState::Success);
    }
    void GoBack() {
        hud().SetBtnBackState(true);
        driver->Tap("btn_Back");
    }
};

TEST_F(BattlePanelTest, WithoutShotsFortyPercentPasses) {
    // `score / 40` is a whole-number division, 0 for 39 and 1 for 40, and serves as the expected
    // count of both sounds and stars.
    for (const auto& [score, result] : {std::pair{39, "FailPanel"}, {40, "SuccessPanel"}}) {
        EnterEmptyRange(kPistol);
        Score(score);
        game().SetBulletNumber(0);
        // The two waits enclose the change of panel: not yet at 1.4 seconds, done by 1.6.
        driver->Wait(1.4f);
        EXPECT_EQ(timesPlayed("FINISH"), score / 40);
        EXPECT_EQ(litStars(), score / 40);
        EXPECT_EQ(driver->topPanel(), "BattlePanel");
        driver->Wait(0.2f);
        EXPECT_EQ(driver->topPanel(), result);
    }
}

TEST_F(BattlePanelTest, TheGoalsAreRoundedAndTheirStarsLightOnceEach) {
    EnterEmptyRange(kPistol);
    game().LevelScore = 13;
    hud().OnEnter();
    driver->Wait(0.3f);
    EXPECT_THAT(driver->texts(), testing::IsSupersetOf({"5", "8", "10"}));
    // Points add up to 5, 5, 6 and 11. Forty percent of 13 is 5.2, so 5 points light nothing
    // although the goal reads "5", and 6 light the first star. The last step passes the two other
    // goals at once.
    for (const auto& [points, stars] : {std::pair{5, 0}, {0, 0}, {1, 1}, {5, 3}}) {
        Score(points);
        driver->Wait(1.1f);
        EXPECT_EQ(litStars(), stars);
        // One sound for each star so far, so a star that is already lit does not sound again.
        EXPECT_EQ(timesPlayed("星星达成"), stars);
    }
    EXPECT_EQ(game().gameState, GameState::Battle);
}

TEST_F(BattlePanelTest, AFullBarWaitsForATrophyThatIsNotOwnedYet) {
    EnterEmptyRange(kPistol, FirstTrophyLevel());
    Score(100);
    driver->Wait(4);
    EXPECT_EQ(game().gameState, GameState::Battle);

    ShootTrophy();
    EXPECT_TRUE(hud().rawImage_Trophy->object().activeSelf() && hud().rawImage_Trophy->texture);
    EXPECT_EQ(game().NowScore(), 100);
    EXPECT_TRUE(save().List_TrophyGet[0]);
    driver->Wait(1.5f);
    EXPECT_EQ(driver->topPanel(), "SuccessPanel");
}

TEST_F(BattlePanelTest, ATrophyShotInABattleThatWasLeftCountsForNothing) {
    EnterEmptyRange(kPistol, FirstTrophyLevel());
    ShootTrophy();
    GoBack();
    Play();
    // The new battle must start without the trophy that was shot in the one before.
    EXPECT_FALSE(game().GetTrophy || hud().rawImage_Trophy->object().activeSelf());
    // A full score alone would go on waiting for the trophy, so the bullets are used up to bring
    // the end.
    Score(game().LevelScore);
    game().SetBulletNumber(0);
    driver->Wait(2);
    EXPECT_EQ(driver->topPanel(), "SuccessPanel");
    EXPECT_FALSE(save().List_TrophyGet[0]);
}

TEST_F(BattlePanelTest, ADecidedSuccessCannotBeLeftAndComesToItsPanel) {
    EnterEmptyRange(kPistol);
    Score(100);
    ASSERT_TRUE(driver->WaitUntil([] { return game().gameState == GameState::Success; }, 2));
    // Switches the button on by force, so that the refusal comes from the decided battle and not
    // from a hidden button.
    hud().SetBtnBackState(true);
    EXPECT_FALSE(driver->CanTap("btn_Back"));
    driver->Wait(1.6f);
    EXPECT_EQ(driver->topPanel(), "SuccessPanel");
    EXPECT_EQ(timesPlayed("FINISH"), 1);
}

TEST_F(BattlePanelTest, LeavingInSlowMotionLeavesNothingBehind) {
    EnterEmptyRange(kRifle);
    Put(ETargetType::西瓜);
    Fire();
    driver->Wait(0.4f);
    // Makes sure that slow motion is running; otherwise leaving would prove nothing.
    ASSERT_LT(Time::scale(), 1);
    GoBack();
    driver->Wait(2);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_TRUE(!game().isPause && !game().CantMoveScreen && save().isScore);
    EXPECT_EQ(game().NowScore(), 0);
    // A camera may remain if it films into a texture or is the scene's own. One left over from the
    // slow motion would be neither, and its path is printed.
    for (const Camera* camera : FindComponents<Camera>())
        EXPECT_TRUE(camera->targetTexture || camera == game().sceneCamera.get()) << camera->object().path();
}

}  // namespace
}  // namespace corvenly
