/*
 * Plays levels to their end and checks what a win, a revive or a defeat does to the money, the
 * stars, the progress and the reported results. WinWithStars() and FireLastShot() bring a level to
 * its success or fail panel, the tests press the panel's buttons, and the wallet and the save
 * record are read afterwards. BallStormTest presses random buttons instead and checks just what
 * must hold after any play: few open panels, a clean menu and a matching wallet.
 */
#include "ballmode/BallLevelTest.h"
#include "core/results/SuccessPanelLittleBoll.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Ui.h"
#include "framework/ui/UIManager.h"
#include "menus/stages/LevelItem.h"
#include "menus/stages/StagePage.h"

namespace corvenly {
namespace {

using testing::ElementsAre;

// What breaking the last stone earns during the level. It comes on top of the sum on the success
// panel, once for each win.
constexpr int kStoneMoney = 10;

class BallResultsTest : public BallLevelTest {
protected:
    static StagePage& page() { return hub().list_HomePanel.front()->Need<StagePage>(); }
    // Counts by activeInHierarchy, so a star under a hidden parent does not count as lit.
    static int Lit(const std::vector<Ref<GameObject>>& stars) {
        return int(std::ranges::count_if(stars, [](const auto& star) { return star->activeInHierarchy(); }));
    }

    // The stars lie at x 0 and 2, one unit to either side of the blast at x 1, so one blast
    // collects both. They must be collected before the last stone breaks, since that ends the
    // level. With 0 stars the blast finds nothing to collect.
    void WinWithStars(int stars) {
        PlayArmed();
        for (int i = 0; i < stars; ++i) Put(field().starBall, {2 * i, -3});
        Blast({1, -3});
        BreakLastStone();
        ASSERT_TRUE(Opens(kSuccess));
    }
};

TEST_F(BallResultsTest, WinsPayOnceOrDoubledAndMoveTheListOn) {
    WinWithStars(2);
    driver->Wait(2);
    const auto& panel = *UIManager::Instance().GetUI<SuccessPanelLittleBoll>(UIPanelType::SuccessPanelLittleBoll);
    EXPECT_EQ(Lit(panel.array_StarObj), 2);
    EXPECT_EQ(panel.text_Money->text(), "350");
    driver->Tap("btn_Get");
    driver->Wait(3);
    ExpectCleanMenu();
    ExpectWallet(kStoneMoney + 350);
    EXPECT_EQ(game().nowLevel, 2);
    // The list has moved on to level 2, while the field still holds the row of level 1.
    EXPECT_EQ(field().initBallLevelData.Id, 1);
    EXPECT_EQ(Lit(page().listView2->ShownItem(1)->object().Need<LevelItem>().starList), 2);

    // This win is on level 2. The panel reference from the first win is used again, so the old
    // stars must have been put out.
    WinWithStars(0);
    EXPECT_EQ(Lit(panel.array_StarObj), 0);
    driver->Tap("btn_Double");
    WatchAd();
    driver->Wait(3);
    ExpectCleanMenu();
    // A win is reported as "2", doubled or not. Giving up is reported as "0", as the revive test
    // shows.
    EXPECT_THAT(reportedResults(), ElementsAre("2", "2"));

    Restart();
    // Two stones at 10, the plain 350 and the doubled 800 make 1170. After the restart these
    // numbers have to come from the save.
    ExpectWallet(2 * kStoneMoney + 350 + 800);
    EXPECT_EQ(game().nowLevel, 3);
    EXPECT_EQ(save().list_LevelStarCount[1], 2);
}

TEST_F(BallResultsTest, ReplayingALevelLowersNeitherStarsNorProgress) {
    // The star list is indexed by level number, so the fourth entry gives level 3 its three stars.
    Start(GameMode::ball, [](SaveData& record) {
        record.completeLevel = 7;
        record.list_LevelStarCount = {0, 0, 0, 3};
    });
    page().MoveToLevel("3");
    driver->Wait(2);
    ASSERT_EQ(game().nowLevel, 3);
    WinWithStars(1);
    driver->Tap("btn_Get");
    // One star now does not replace the three from before.
    EXPECT_EQ(save().list_LevelStarCount[3], 3);
    EXPECT_EQ(save().completeLevel, 7);
    // The next level follows the furthest one completed, 7 + 1, and not the replayed one, 3 + 1.
    EXPECT_EQ(game().nowLevel, 8);
}

TEST_F(BallResultsTest, AReviveRefillsTheCannonAndGivingUpStoresNothing) {
    PlayArmed();
    // A star is collected before the defeat, so that the check at the end can show that giving up
    // does not store it.
    Put(field().starBall, {0, -3});
    Blast({1, -3});
    FireLastShot();
    ASSERT_TRUE(Opens(kFail, 0.1f));
    // The panel offers no way round the choice between btn_Yes and btn_No.
    EXPECT_FALSE(driver->CanTap("btn_Free") || driver->CanTap("btn_Back"));
    driver->Tap("btn_Yes");
    WatchAd();
    EXPECT_EQ(driver->topPanel(), kHud);
    driver->Tap(Vec2(300, 400));
    // The revive has filled the cannon to 30 again, and this tap has used one shot.
    EXPECT_EQ(game().BulletNumber(), 29);

    FireLastShot();
    ASSERT_TRUE(Opens(kFail, 0.1f));
    driver->Tap("btn_No");
    ExpectCleanMenu();
    EXPECT_THAT(reportedResults(), ElementsAre("0"));
    // Neither number can be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(save().completeLevel + save().list_LevelStarCount[1], 0);
}

TEST_F(BallResultsTest, AWinBehindTheFailPanelReplacesItEvenAfterARevive) {
    for (const bool revive : {false, true}) {
        PlayArmed();
        FireLastShot();
        ASSERT_TRUE(Opens(kFail));
        // The stone breaks while the fail panel is already open. The win has to come through both
        // with that panel still up and after a revive has closed it.
        BreakLastStone();
        if (revive) {
            driver->Tap("btn_Yes");
            WatchAd();
        }
        ASSERT_TRUE(Opens(kSuccess));
        driver->Wait(3);
        driver->Tap("btn_Get");
        ExpectCleanMenu();
    }
    // Neither of the two defeats on the way is reported, just the wins.
    EXPECT_THAT(reportedResults(), ElementsAre("2", "2"));
}

// The parameter seeds the random stream, and whether it is even or odd also decides isPublish.
class BallStormTest : public BallLevelTest, public testing::WithParamInterface<int> {};

// The monkey leaves a level within seconds; this player stays, and presses whatever else comes up at any moment.
TEST_P(BallStormTest, CarelessPlayAlwaysReachesTheMenuAgain) {
    // The seed and the ad length are set before Start(), which builds the game from the settings.
    settings.engine.seed = GetParam();
    settings.sdk.ads.seconds = 0.2f;
    Start(GameMode::ball);
    game().isPublish = GetParam() % 2 == 0;
    // The back button is not among these, so a level has to end through its own panels.
    constexpr std::array kButtons{"GetZHAYAOButton",
                                  "GetBINGGANButton",
                                  "closeStartADPanelButton",
                                  "closeYAOJIANGJIButton",
                                  "btn_CloseAd",
                                  "btn_Yes",
                                  "btn_No",
                                  "btn_Get",
                                  "btn_Double"};
    RandomStream& luck = driver->random();
    for (int level = 0; level < 5; ++level) {
        Play({.Ball1 = 6, .Ball4 = 2, .Stone1 = 4, .Stone3 = 5, .Bulletnum = 6, .Binggan = 1, .Yaojiangji = 2});
        // The cap keeps a level that never ends from hanging the test. ExpectCleanMenu() below
        // then reports it.
        for (int step = 0; step < 3000 && game().gameState != GameState::Menu; ++step) {
            const char* button = kButtons[luck.Range(0, int(kButtons.size()))];
            // A button is pressed when it can be. Otherwise about one step in five taps the field.
            if (driver->CanTap(button))
                driver->Tap(button);
            else if (luck.Value() < 0.2f)
                driver->Tap(Vec2(luck.Range(100, 980), luck.Range(100, 400)));
            driver->Frames(luck.Range(0, 12));
            // Checked at each step, so a panel that piles up on others is caught at the moment it
            // opens.
            ASSERT_LE(UIManager::Instance().stack().size(), 2u);
        }
        driver->Wait(3);
        ExpectCleanMenu();
        // Random play has no sum known beforehand, so the wallet is held against the game's own
        // count.
        ExpectWallet(game().Currentmoney());
    }
}

// Range leaves out its end, so the seeds are 1 and 2, one for each value of isPublish.
INSTANTIATE_TEST_SUITE_P(Seeds, BallStormTest, testing::Range(1, 3));

}  // namespace
}  // namespace corvenly
