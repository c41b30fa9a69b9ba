/*
 * Plays ball levels through the HUD, from the offer at the start to the win, the loss or the way
 * back to the menu. A test either goes through the start and takes or declines the offer, or
 * begins with an armed level and puts the pieces it needs on the field. Many checks rest on game
 * time: they look once before an event is due and once after it. The parameterised tests leave a
 * level at a chosen moment and then look for anything of it that still runs.
 */
#include "ballmode/BallLevelTest.h"
#include "ballmode/blasts/Counter.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiQueries.h"

namespace corvenly {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using BallHudTest = BallLevelTest;

TEST_F(BallHudTest, ALevelStartsWithTheRowsShotsAndOnlyBackToPress) {
    Start(GameMode::ball, [](SaveData& record) {
        record.addXiaoqiuLevel = 3;
        record.CurrentMoney = 250;
    });
    Play({.Stone1 = 2, .Bulletnum = 10.7f});
    EXPECT_FALSE(driver->CanTap("btn_Rank")) << "while the header slides away";
    driver->Wait(0.5f);
    // The fraction is dropped: 10.7 shots with the upgrade at level 3 show as 13, where rounding
    // would give 14.
    EXPECT_EQ(hud().bulletNumText->text(), "13");
    EXPECT_EQ(hud().moneyText->text(), "250");
    ASSERT_EQ(Pressables().size(), 1u);
    EXPECT_TRUE(driver->CanTap("btn_Back"));
}

TEST_F(BallHudTest, TheTipWaitsUntilATapFires) {
    const auto tip = testing::Contains(testing::StartsWith("Tap to fire"));
    BallLevelData row;
    row.Stone1 = 1, row.Bulletnum = 5;
    // The second pass shows that the tip comes back on a later level.
    for (int level = 0; level < 2; ++level) {
        Play(row);
        driver->Wait(1);
        EXPECT_THAT(driver->texts(), testing::Not(tip));
        Decline();
        driver->Wait(0.5f);
        EXPECT_THAT(driver->texts(), tip);
        driver->Wait(3);
        // Nothing has been tapped since the offer was declined: the tip leaves by itself.
        EXPECT_THAT(driver->texts(), testing::Not(tip));
        driver->Tap("btn_Back");
        driver->Wait(1.5f);
    }
}

TEST_F(BallHudTest, EachStartBonusIsGrantedOnceAfterItsAdAndStartsTheLevel) {
    Start(GameMode::ball);
    const std::pair<const char*, std::function<bool()>> bonuses[] = {
        {"GetZHAYAOButton", [] { return Count(field().ZHAOYAO) == 4; }},
        {"GetMoveZHALANButton", [] { return bool(field().loudou); }},
        {"GetBINGGANButton", [] { return Count(field().binggan) == 4; }}};
    for (const auto& [button, granted] : bonuses) {
        SCOPED_TRACE(button);
        // All three buttons can be tapped on this row, the funnel's included. On the row of the
        // next test the funnel's cannot.
        Play({.Stone1 = 2, .Stone3 = 6, .Bulletnum = 10, .Haveloudou = 1});
        ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanTap(button); }, 10));
        driver->Wait(0.3f);
        driver->Tap(button);
        // The tap alone neither grants the bonus nor starts the level; both wait for the ad.
        EXPECT_FALSE(granted() || field().gamestart);
        WatchAd();
        EXPECT_FALSE(driver->CanTap(button)) << "while the offer shrinks";
        driver->Wait(0.5f);
        EXPECT_TRUE(granted());
        driver->Wait(1);
        driver->Tap(Vec2(540, 400));
        // One tap out of 10 shots leaves 9, which proves that the level takes shots without the
        // offer being declined.
        EXPECT_EQ(game().BulletNumber(), 9);
        driver->Tap("btn_Back");
        ExpectCleanMenu();
    }
}

TEST_F(BallHudTest, AFunnelWithNoRoomOnItsLevelAsksForNoAd) {
    Start(GameMode::ball);
    Play({.Stone1 = 2, .Bulletnum = 10, .Haveloudou = 2});
    ASSERT_TRUE(driver->WaitUntil([this] { return driver->CanTap("GetZHAYAOButton"); }, 10));
    EXPECT_FALSE(driver->CanTap("GetMoveZHALANButton"));
    // Taps the place itself, since the button there does not count as tappable. `WhitchAd` staying
    // 0 shows that the tap got through to nothing.
    driver->Tap(FindTapPoint("GetMoveZHALANButton").point);
    driver->Frames(2);
    EXPECT_EQ(game().WhitchAd, 0);
    EXPECT_FALSE(field().gamestart);
    EXPECT_TRUE(driver->CanTap("GetBINGGANButton")) << "the offer stays for the other two";
}

TEST_F(BallHudTest, ABonusWithoutAnAdLeavesThePlainStart) {
    settings.sdk.ads.failToLoad = true;
    Play({.Stone1 = 2, .Bulletnum = 10});
    driver->Wait(5.5f);
    driver->Tap("GetZHAYAOButton");
    // The failed ad has not started the level, so the offer is still declined in the usual way.
    Decline();
    EXPECT_TRUE(field().gamestart);
    EXPECT_EQ(Count(field().ZHAOYAO), 0);
}

TEST_F(BallHudTest, AStarBallLightsASlotAndABiscuitAddsTenShots) {
    PlayArmed();
    Put(field().starBall, {-3, -6});
    Put(field().starBall, {-3, 2});
    for (int round = 1; round <= 2; ++round) {  // the second burst is a reused one
        const float y = round == 1 ? -6 : 2;
        Put(field().binggan, {-1, y});
        // The bomb lies midway between the star ball and the biscuit, one unit from each, so one
        // blast reaches both. The other round's star ball is 8 units away and stays for its own
        // turn.
        Blast({-2, y});
        driver->Wait(3);
        // From 30 shots the text goes to 40 and then 50. Slot 0 is lit after the first round,
        // slots 0 and 1 after the second, and the third stays dark.
        EXPECT_EQ(hud().bulletNumText->text(), std::to_string(30 + 10 * round));
        for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(hud().neededgotstars[slot]->activeSelf(), slot < round);
    }
}

TEST_F(BallHudTest, TheLastStoneWinsOnceWithTheBannerFirst) {
    PlayArmed();
    Put(field().starBall, {3, -6});
    Put(field().kindsOfGoldStone[0], {3, -3});
    driver->Frames();
    // What is left to break is named beside the bar; a star ball and a gold stone need no breaking.
    EXPECT_TRUE(hud().stonesLeft->activeInHierarchy());
    EXPECT_EQ(hud().stonesLeftText->text(), "1");
    BreakLastStone();
    EXPECT_FALSE(hud().stonesLeft->activeInHierarchy());
    EXPECT_EQ(game().gameState, GameState::Success);
    // The text stops at 99 even though the bar beside it is full.
    EXPECT_EQ(hud().stonePersentText->text(), "99");
    EXPECT_EQ(hud().stonesilderiamge->fillAmount, 1);
    driver->Wait(1.3f);
    EXPECT_EQ(driver->topPanel(), kHud);
    // Together with the wait above, this puts the panel's arrival between about 1.3 and 1.6
    // seconds after the stone breaks.
    EXPECT_TRUE(Opens(kSuccess, 0.3f));
    // Time for a second win to show itself: the sound and the report must still have come just
    // once.
    driver->Wait(3);
    EXPECT_EQ(Played("FINISH"), 1);
    EXPECT_THAT(reportedResults(), ElementsAre("2"));
}

TEST_F(BallHudTest, ARowOfLeftoversIsWonWhenItsBuildEnds) {
    // The row has a gold stone and a biscuit but nothing that must be broken. The win still has to
    // wait for the build, and comes between 4 and 6.5 seconds after the start.
    Play({.Goldstone1 = 1, .Bulletnum = 10, .Binggan = 1});
    driver->Wait(4);
    EXPECT_EQ(game().gameState, GameState::Battle);
    ASSERT_TRUE(Opens(kSuccess, 2.5f));
    driver->Tap("btn_Get");
    ExpectCleanMenu();
}

TEST_F(BallHudTest, RunningOutOfShotsWaitsForATickingBomb) {
    PlayArmed();
    // The bomb has to be ticking before the last shot is spent, or there would be nothing for the
    // loss to wait for.
    Put(field().SHIZIXINGZY, {-4, -2}).Need<Counter>().SetInit();
    FireLastShot();
    driver->Wait(2);
    EXPECT_EQ(driver->topPanel(), kHud);
    EXPECT_TRUE(Opens(kFail));
    EXPECT_THAT(field().allExitZHAYAODic, IsEmpty());
}

TEST_F(BallHudTest, TheDevelopersKeyOnlyMovesTheScoreBar) {
    PlayArmed();
    driver->Press(Key('V'));
    driver->Wait(1.2f);
    // One press fills a sixtieth of the bar, and the level is not won by it.
    EXPECT_FLOAT_EQ(hud().image_Score->fillAmount, 1 / 60.0f);
    EXPECT_EQ(game().gameState, GameState::Battle);
}

// The first four moments belong to a level's start and are reached by waiting; the others need an
// armed level.
enum class Moment { Banners, Build, Offer, Bonus, Flights, LotteryPending, Reels, LotteryClosing, Prize };

class BallBackTest : public BallLevelTest, public testing::WithParamInterface<Moment> {
protected:
    void Reach(Moment moment) {
        // Seconds from `Play` to each moment. They follow the length of the banners and the build,
        // so a change to those timings has to be matched here.
        const std::map<Moment, float> beforePlay{
            {Moment::Banners, 1.5f}, {Moment::Build, 2.7f}, {Moment::Offer, 6}, {Moment::Bonus, 6}};
        if (beforePlay.contains(moment)) {
            Play({.Ball1 = 10, .Stone1 = 10, .Bulletnum = 10, .ZhalanType = 1});
            driver->Wait(beforePlay.at(moment));
            game().isPublish = false;
            if (moment == Moment::Bonus) driver->Tap("GetZHAYAOButton");
            return;
        }
        PlayArmed();
        // Returns straight after the hit, without waiting for the reels.
        if (moment == Moment::LotteryPending) return HitSlotMachine();
        if (moment == Moment::Flights) {
            Put(field().starBall, {0, -3});
            Put(field().binggan, {2, -3});
            Blast({1, -3});
            // Soon enough to catch the star and the biscuit on their way; the test of their
            // effects allows 3 seconds.
            return driver->Wait(0.9f);
        }
        SpinReels();
        if (moment == Moment::Reels) return;
        // Set before the machine is closed, so that the prize does not depend on a random draw.
        machine().rewardGroupRandom = {10, 15, 20};
        driver->Tap("closeYAOJIANGJIButton");
        // Both last moments press the close button: `LotteryClosing` leaves at once, `Prize` 0.6
        // seconds later.
        if (moment == Moment::Prize) driver->Wait(0.6f);
    }
};

TEST_P(BallBackTest, LeavesNothingRunningInTheMenu) {
    Reach(GetParam());
    driver->Tap("btn_Back");
    ExpectCleanMenu();
    // Gives whatever the level had scheduled time to happen, then the same checks must hold again.
    driver->Wait(8);
    ExpectCleanMenu();
    // No fixed amount is expected, only that all the places agree on it.
    ExpectWallet(game().Currentmoney());
    EXPECT_EQ(save().completeLevel, 0);
    EXPECT_THAT(reportedResults(), IsEmpty());
}

TEST_P(BallBackTest, LeavesNothingRunningInTheNextLevel) {
    Reach(GetParam());
    driver->Tap("btn_Back");
    Play({.Stone1 = 3, .Bulletnum = 7});
    driver->Wait(2);
    // Two seconds is too early for this level's own offer, so an offer or a start seen now would
    // come from the level that was left.
    EXPECT_FALSE(field().gamestart || driver->CanTap("closeStartADPanelButton"));
    Decline();
    driver->Wait(8);
    EXPECT_EQ(game().gameState, GameState::Battle);
    EXPECT_EQ(driver->topPanel(), kHud);
    // No shot is fired in this level, so a biscuit or bonus carried over would show as a count
    // other than 7.
    EXPECT_EQ(game().BulletNumber(), 7);
    // `Stone1 = 3` builds six stones; fewer would mean that something left over had broken one.
    EXPECT_EQ(field().allExitStoneDic.size(), 6u);
    EXPECT_EQ(field().allExitxiaoqiuDic.size() + field().allExitZHAYAODic.size() + field().zhalan.size(), 0u);
    EXPECT_FALSE(hud().neededgotstars[0]->activeSelf() || machine().running());
}

// A moment added to the enum is tested only once it is listed here too.
INSTANTIATE_TEST_SUITE_P(At, BallBackTest,
                         testing::Values(Moment::Banners, Moment::Build, Moment::Offer, Moment::Bonus, Moment::Flights,
                                         Moment::LotteryPending, Moment::Reels, Moment::LotteryClosing, Moment::Prize));

TEST_F(BallLevelTest, AWonLevelCannotBeLeftOnTheWayToItsPanel) {
    PlayArmed();
    BreakLastStone();
    ASSERT_TRUE(driver->WaitUntil([] { return hud().jianceyici; }, 5));
    // The win is saved before its panel opens.
    EXPECT_EQ(save().completeLevel, 1);
    // Asks for the back button outright: a won level must refuse it until the panel has come.
    hud().SetBtnBackState(true);
    EXPECT_FALSE(driver->CanTap("btn_Back"));
    EXPECT_TRUE(Opens(kSuccess));
}

}  // namespace
}  // namespace corvenly
