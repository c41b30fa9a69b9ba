/*
 * Puts pieces on an empty field at chosen spots, lets a few frames run and checks what merging and
 * blasting leave behind. Distances carry the meaning: equal pieces about half a unit apart are
 * expected to join, and stones stand just inside or just outside a blast's reach. PlayEmpty comes
 * first in each test, since the counts assume that nothing else is in play. The checks then
 * compare live pieces, the field's own lists, sounds, money and the labels on screen.
 */
#include "ballmode/blasts/Counter.h"
#include "ballmode/blasts/HitStoneFlyWords.h"
#include "ballmode/field/FieldTest.h"
#include "engine/ui/Text.h"

namespace corvenly {
namespace {

using MergeTest = FieldTest;

TEST_F(MergeTest, TheChainRunsFromTheSmallBallToTheNuke) {
    PlayEmpty();
    std::vector<Template> chain = field().allkindsOfxiaoqiu;
    chain.insert(chain.end(), {field().ZHAOYAO, field().SHUILEI, field().HEDAN});

    Put(chain[0], {0, 0});
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        SCOPED_TRACE(chain[i].name());
        // The piece already there is the result of the previous round, so each round adds just one
        // twin, 0.3 to its right. A round that left no piece makes at(0) throw.
        Put(chain[i], Vec2(Live(chain[i]).at(0)->position()) + Vec2(0.3f, 0));
        driver->Frames(3);
        ASSERT_EQ(Count(chain[i]), 0);
        ASSERT_EQ(Count(chain[i + 1]), 1);
        // Balls carry no Counter and skip this check; a bomb born from a merge must already be
        // counting.
        if (auto* bomb = Live(chain[i + 1])[0]->Get<Counter>()) {
            EXPECT_TRUE(bomb->isStartJishi);
        }
        ExpectListsSound();
    }
    // Eight and three make 11 sounds, which fits one per merge along a chain of 12 pieces, the
    // last three merges giving the bombs.
    EXPECT_EQ(Played("合并球"), 8);
    EXPECT_EQ(Played("合并炸弹"), 3);

    Put(field().HEDAN, Vec2(Live(field().HEDAN)[0]->position()) + Vec2(0.3f, 0));
    Put(field().SHIZIXINGZY, {-3, -4});
    Put(field().SHIZIXINGZY, {-2.5f, -4});
    driver->Frames(3);
    EXPECT_EQ(Count(field().HEDAN), 2) << "the chain ends here";
    // The chain's own ZHAOYAO was used up in the loop, where its count was checked to be 0, so
    // this one can only be new.
    EXPECT_EQ(Count(field().ZHAOYAO), 1) << "from the cross bombs";
}

TEST_F(MergeTest, OnlyTwinsMergeAndOnlyInPlay) {
    PlayEmpty();
    const auto& balls = field().kindsOfxiaoqiu;
    Put(balls[0], {-3, 0});
    Put(balls[1], {-2.5f, 0});
    driver->Frames(3);
    // Set only after the unequal pair has had its frames, so that pair is tested in normal play
    // and the equal pair with the flag on. All four balls must remain.
    field().isInit = true;
    Put(balls[2], {2, 0});
    Put(balls[2], {2.5f, 0});
    driver->Frames(3);
    EXPECT_EQ(field().allExitxiaoqiuDic.size(), 4u);
}

TEST_F(MergeTest, TwinsMadeInTheSameFrameStillGiveOneResult) {
    PlayEmpty();
    // The gaps are 0.6, 1.2 and 0.6, so the balls pair up left and right, and both merges fall due
    // together.
    for (const float x : {-1.2f, -0.6f, 0.6f, 1.2f}) Put(field().kindsOfxiaoqiu[0], {x, 0});
    driver->Frames(3);
    const std::vector<GameObject*> twins = Live(field().kindsOfxiaoqiu[1]);
    ASSERT_EQ(twins.size(), 2u);
    twins[0]->SetPosition(twins[1]->position() + kRight * 0.5f);
    driver->Frames(3);
    EXPECT_EQ(Count(field().Blue2), 1);
    ExpectListsSound();
}

TEST_F(MergeTest, TheBlastGoesOffAtTheOlderBallAndBreaksWhatItReaches) {
    PlayEmpty();
    field().initBallLevelData.Stone1 = 4;
    const int wallet = game().Currentmoney();
    const Template huge = field().kindsOfxiaoqiu[3];  // reaches 2.78
    Put(huge, {0, 0});
    Put(field().kindsOfStone[0], {-2.7f, 0});
    // Tells the two possible centres apart: 2.9 from the older ball is out of reach, but only 1.4
    // from the newer one at 1.5. The stone at -2.7 is the reverse, 2.7 from the older and 4.2 from
    // the newer.
    const Ref<GameObject> beyond = Put(field().kindsOfStone[0], {2.9f, 0});
    Put(field().kindsOfStone[2], {0, -2.2f});
    Put(field().kindsOfGoldStone[1], {-1.6f, 1.6f});
    Put(field().starBall, {0, 2});
    Put(field().binggan, {-1.7f, -1.4f});
    Put(huge, {1.5f, 0});
    driver->Frames(2);

    // The merged ball appears where the newer one lay, although the blast is centred on the older.
    EXPECT_NEAR(Live(field().FOOTBALL).at(0)->position().x, 1.5f, 0.2f);
    EXPECT_TRUE(beyond->activeSelf());
    EXPECT_EQ(Count(field().kindsOfStone[1]), 2) << "fragments outlive the blast that made them";
    EXPECT_EQ(Count(field().kindsOfGoldStone[0]), 2);
    EXPECT_EQ(Count(field().binggan), 1);
    EXPECT_EQ(field().flyStarNum, 1);
    EXPECT_EQ(game().Currentmoney() - wallet, 10 + 10 + 30);
    EXPECT_THAT(driver->texts(), testing::IsSupersetOf({"+10 $", "+30 $", "25"}));
    ExpectListsSound();

    field().initBallLevelData = {};
    EXPECT_EQ(field().progress(), 0) << "a row without stones";
}

// Stones side by side break in one blast, and every amount they pay can still be read on its own, all the way up.
TEST_F(MergeTest, TheAmountsOfABlastNeverCoverEachOther) {
    PlayEmpty();
    const Template huge = field().kindsOfxiaoqiu[3];
    Put(huge, {0, 0});
    // The row runs from x = -1.4 to 1.4. Its ends are about 2.13 from the blast's centre, within
    // the reach of 2.78, so all eight stones pay.
    for (int i = 0; i < 8; ++i) Put(field().kindsOfStone[0], {-1.4f + 0.4f * float(i), -1.6f});
    Put(huge, {1.5f, 0});
    driver->Frames(2);
    std::vector<const Text*> labels;
    for (const HitStoneFlyWords* words : FindComponents<HitStoneFlyWords>())
        labels.push_back(&words->object().Need<Text>());
    ASSERT_EQ(labels.size(), 8u);
    // The waits add up: the labels are compared at 0, 0.7 and 1.9 seconds, and must still exist at
    // the last.
    for (float seconds : {0.0f, 0.7f, 1.2f}) {
        driver->Wait(seconds);
        for (size_t a = 0; a < labels.size(); ++a)
            for (size_t b = a + 1; b < labels.size(); ++b) {
                const Vec2 apart =
                    glm::abs(Vec2(labels[a]->object().localPosition() - labels[b]->object().localPosition()));
                // Boxes placed by their centres are clear of each other once the centres are half
                // the summed sizes apart on one axis. Widths of 100 and 60 need 80 across, or the
                // heights must clear instead.
                const Vec2 reach = (labels[a]->drawnSize() + labels[b]->drawnSize()) / 2.0f;
                EXPECT_TRUE(apart.x >= reach.x || apart.y >= reach.y) << a << " and " << b << " at " << seconds;
            }
    }
}

TEST_F(MergeTest, APieceThatLeavesByTheOuterWallLeavesItsList) {
    PlayEmpty();
    Put(field().kindsOfxiaoqiu[0], {0, -25});
    Put(field().ZHAOYAO, {5, -25}).Need<Counter>().SetInit();
    driver->Frames(3);
    EXPECT_TRUE(field().allExitxiaoqiuDic.empty());
    EXPECT_TRUE(field().allExitZHAYAODic.empty());

    // Spawning after the lists were emptied must give exactly one entry, with no trace of the ball
    // that left.
    field().SpwanBall(0);
    EXPECT_EQ(field().allExitxiaoqiuDic.size(), 1u);
    ExpectListsSound();
}

}  // namespace
}  // namespace corvenly
