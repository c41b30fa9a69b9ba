/*
 * Plays ball levels into the slot-machine lottery and checks when it pays, what it pays and which
 * game state it leaves behind. Tests that need a chosen result call Draw(), which starts the
 * reels, replaces the drawn steps and closes the machine early. The others let the reels turn and
 * watch the panels and the state around them. Payments are not asked of the machine but counted by
 * the sounds that go with them, through payouts().
 */
#include "ballmode/BallLevelTest.h"
#include "ballmode/blasts/Counter.h"
#include "ballmode/lottery/RewardGroup.h"
#include "engine/ui/Ui.h"

namespace corvenly {
namespace {

class LotteryTest : public BallLevelTest {
protected:
    /// Runs a lottery that is closed early on these steps, up to the moment it pays.
    void Draw(std::array<int, 3> steps) {
        // The reels start first, because starting them is what draws the steps. Steps written
        // earlier would be drawn over.
        SpinReels();
        machine().rewardGroupRandom = steps;
        driver->Tap("closeYAOJIANGJIButton");
        ASSERT_TRUE(driver->WaitUntil([] { return !machine().running(); }, 1));
    }
    // A lottery ends with one sound for a prize or the other for none, so the sum is the number of
    // lotteries settled so far.
    static int payouts() { return Played("发奖品") + Played("啥都没中奖"); }
};

TEST_F(LotteryTest, TheReelsTurnToTheirDrawnSymbolsWhileTheCannonRests) {
    PlayArmed();
    for (int run = 1; run <= 2; ++run) {
        if (run == 2) Draw({11, 12, 13});  // a run that is cut short leaves the reels askew
        // The sound counters keep running, and the cut-short draw above has already added to them.
        // The baselines are therefore read after it.
        const int ticksBefore = Played("固定"), paidBefore = payouts();
        SpinReels();
        const auto steps = machine().rewardGroupRandom;
        // A tap on the field while the reels turn must not fire, so the count stays at 30.
        driver->Tap(Vec2(540, 150));
        EXPECT_EQ(game().BulletNumber(), 30);
        // Each reel ticks once per step. Steps of 11, 12 and 13, for example, end after 36 ticks.
        ASSERT_TRUE(
            driver->WaitUntil([&] { return Played("固定") - ticksBefore == steps[0] + steps[1] + steps[2]; }, 15));
        driver->Wait(0.6f);
        // A reel carries five symbols, so the remainder by 5 tells which one must stand at height
        // 0. After 12 steps that is symbol 2.
        for (size_t i = 0; i < steps.size(); ++i)
            EXPECT_NEAR(machine().rewardGroup[i]->moveReward[steps[i] % 5]->localPosition().y, 0, 0.1f);
        // The lottery holds the state for a moment after the reels stop. Play resumes within the
        // next 1.2 seconds.
        EXPECT_EQ(game().gameState, GameState::Yaojiang);
        driver->Wait(1.2f);
        EXPECT_EQ(game().gameState, GameState::Battle);
        EXPECT_EQ(payouts(), paidBefore + 1);
        EXPECT_TRUE(game().openedYAOJIANGJI);
        driver->Tap("btn_Back");
        PlayArmed();
    }
}

TEST_F(LotteryTest, MatchesPayTheirSymbolsPrize) {
    PlayArmed();
    field().isInit = true;  // so that the prizes do not merge before they are counted
    // The steps modulo 5 name the symbols. 10, 15, 20 give 0, 0, 0, three of a kind, while 10, 15,
    // 21 give 0, 0, 1, a pair worth 6 instead of 12. 13, 24, 18 give 3, 4, 3, so a pair need not
    // be adjacent. 11, 12, 13 match nowhere. Where the number won varies, fewest and most differ.
    const struct {
        std::array<int, 3> steps;
        std::vector<Template> kinds;
        int fewest, most;
    } draws[] = {{{10, 15, 20}, {field().kindsOfxiaoqiu[3]}, 12, 12},
                 {{10, 15, 21}, {field().kindsOfxiaoqiu[3]}, 6, 6},
                 {{11, 16, 21}, field().kindsOfxiaoqiu, 0, 12},
                 {{12, 16, 21}, field().kindsOfxiaoqiu, 0, 6},
                 {{12, 17, 22}, {field().SHIZIXINGZY}, 6, 6},
                 {{10, 17, 22}, {field().SHIZIXINGZY}, 3, 3},
                 {{13, 18, 23}, {field().HEDAN}, 1, 1},
                 {{13, 24, 18}, {field().SHUILEI}, 1, 1},
                 {{14, 19, 20}, {field().kindsOfStone[0], field().kindsOfStone[1]}, 6, 6},
                 {{11, 12, 13}, {}, 0, 0}};
    // The one stone that stands before the first draw. It is neither counted as a prize nor
    // removed, so the level goes on between draws.
    const Ref<GameObject> anchor = field().allExitStoneDic.at(0);
    for (const auto& draw : draws) {
        SCOPED_TRACE(testing::PrintToString(draw.steps));
        Draw(draw.steps);
        driver->Wait(1.5f);
        int won = 0;
        for (const Template& kind : draw.kinds)
            for (GameObject* piece : Live(kind))
                if (piece != anchor.get()) {
                    // Removing what was counted gives the next draw a field with just the anchor.
                    // Live() returns its own vector, so the loop is not disturbed.
                    field().Remove(*piece);
                    ++won;
                }
        EXPECT_THAT(won, testing::AllOf(testing::Ge(draw.fewest), testing::Le(draw.most)));
        // Only the anchor may be left. A prize of a kind that the row does not name would show up
        // here.
        EXPECT_EQ(field().allExitxiaoqiuDic.size() + field().allExitZHAYAODic.size() + field().allExitStoneDic.size(),
                  1u);
    }
    // Nine of the ten draws hold a match, and the last one does not.
    EXPECT_EQ(Played("发奖品"), 9);
    EXPECT_EQ(Played("啥都没中奖"), 1);
}

TEST_F(LotteryTest, ClosingPaysNeitherBeforeTheDrawNorTwice) {
    PlayArmed();
    HitSlotMachine();
    driver->Wait(1.2f);
    // The place is worked out once, so that the second of the two quick taps below lands on the
    // same spot even if the first has closed the machine.
    const Vec2 close = ScreenRect(machine().closeButton->rectTransform()).center();
    driver->Tap(close);
    driver->Wait(0.5f);
    EXPECT_EQ(game().gameState, GameState::Yaojiang);
    driver->Tap(close);
    driver->Tap(close);
    // Leaves time for a second payment to arrive, if there were one.
    driver->Wait(12);
    EXPECT_EQ(payouts(), 1);
}

TEST_F(LotteryTest, AWinWhileTheReelsTurnPaysNoPrize) {
    PlayArmed();
    SpinReels();
    BreakLastStone();
    ASSERT_TRUE(Opens(kSuccess));
    // The reels get time to run out behind the success panel. They must stop without paying and
    // without putting the level back into play.
    driver->Wait(10);
    EXPECT_FALSE(machine().running());
    EXPECT_EQ(payouts(), 0);
    EXPECT_EQ(game().gameState, GameState::Success);
}

TEST_F(LotteryTest, ASlotMachineHitBehindTheFailPanelDoesNotResumeTheLevel) {
    PlayArmed();
    FireLastShot();
    ASSERT_TRUE(Opens(kFail));
    HitSlotMachine();
    // Long enough for a lottery started by the hit to end. Its end must not replace the Fail
    // state.
    driver->Wait(12);
    EXPECT_EQ(game().gameState, GameState::Fail);
    driver->Tap("btn_No");
    ExpectCleanMenu();
}

TEST_F(LotteryTest, TheFailPanelWaitsForTheReels) {
    PlayArmed();
    SpinReels();
    game().SetBulletNumber(0);
    driver->Wait(1);
    // With no shots left the fail panel is due, but the HUD stays on top while the reels turn. The
    // prize might still change the outcome.
    EXPECT_EQ(driver->topPanel(), kHud);
    ASSERT_TRUE(Opens(kFail, 20));
    EXPECT_EQ(payouts(), 1);
}

TEST_F(LotteryTest, TheDelayedFailPanelOpensOnceAndOnlyWithoutShots) {
    PlayArmed();
    game().isPublish = false;
    Draw({11, 12, 13});
    FireLastShot();
    ASSERT_TRUE(Opens(kFail, 0.1f));
    driver->Tap("btn_Yes");
    EXPECT_FALSE(Opens(kFail, 3));

    // A ticking bomb holds up the plain decision, but not the delayed one; when it goes off no second panel comes.
    Draw({11, 12, 13});
    Put(field().SHIZIXINGZY, {-4, -2}).Need<Counter>().SetInit();
    FireLastShot();
    ASSERT_TRUE(Opens(kFail, 1.6f));
    // Outlasts the fuse, as the empty bomb list shows. The tap on btn_No then has to lead straight
    // to a clean menu.
    driver->Wait(5);
    EXPECT_THAT(field().allExitZHAYAODic, testing::IsEmpty());
    driver->Tap("btn_No");
    ExpectCleanMenu();
}

}  // namespace
}  // namespace corvenly
