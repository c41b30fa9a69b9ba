/*
 * Lights bombs on a field laid out by hand and checks what their blasts and beams break, push, pay
 * and leave in the lists. Light() places a bomb and starts its fuse, WaitForBang() waits until no
 * bomb is left, and earned() compares the money with the sum noted in SetUp(). Some tests skip the
 * fuse by calling Exploed() directly. The level's hanging stone stays on the stone list
 * throughout, so counts of that list include it.
 */
#include "ballmode/blasts/BeamBombs.h"
#include "ballmode/field/FieldTest.h"
#include "content/arena/Arena.h"
#include "engine/ui/Text.h"

namespace corvenly {
namespace {

class BombTest : public FieldTest {
protected:
    void SetUp() override {
        PlayEmpty();
        // Noted after the level has started, so that earned() covers just what the test itself
        // brings in.
        wallet = game().Currentmoney();
    }

    // The reference points into the bomb's own object, so it must not be used once the bomb has
    // gone off.
    Counter& Light(const Template& bomb, Vec2 place = {}) {
        auto& fuse = Put(bomb, place).Need<Counter>();
        fuse.SetInit();
        return fuse;
    }
    void WaitForBang() {
        // Waits for all bombs on the field, not for one. A test that lights several goes on after
        // the last.
        ASSERT_TRUE(driver->WaitUntil([] { return field().allExitZHAYAODic.empty(); }, 8));
    }
    int earned() const { return game().Currentmoney() - wallet; }

    int wallet = 0;
};

TEST_F(BombTest, TheCrossBombBreaksWhatIsNearAndPushesTheRest) {
    Counter& bomb = Light(field().SHIZIXINGZY);
    // One stone lies 0.1 inside the blast radius on the left and the other 0.1 outside it on the
    // right. The first must break and the second must only be pushed.
    Put(field().kindsOfStone[1], {-bomb.exploedRidus + 0.1f, 0});
    Put(field().binggan, {0, -2});
    Put(field().starBall, {0, 2});
    GameObject& stone = Put(field().kindsOfStone[0], {bomb.exploedRidus + 0.1f, 0});
    GameObject& ball = Put(field().kindsOfxiaoqiu[0], {1.5f, 0});
    driver->Wait(1.1f);
    EXPECT_EQ(bomb.timetext->text(), std::to_string(bomb.zhadanjishi - 1));
    WaitForBang();
    driver->Frames(2);

    EXPECT_EQ(earned(), 10);
    EXPECT_EQ(Count(field().kindsOfStone[1]), 0);
    EXPECT_EQ(field().flyStarNum, 1);
    for (const GameObject* pushed : {&stone, &ball}) {
        EXPECT_GT(pushed->Need<Rigidbody2D>().velocity().y, 5) << "level with the bomb: straight up";
        EXPECT_NEAR(pushed->Need<Rigidbody2D>().velocity().x, 0, 0.1f);
    }
    ExpectListsSound();
    driver->Wait(3);
    // The level began with 30 shots, and the blast has brought in 10 more. The camera must also be
    // back at rest by now.
    EXPECT_EQ(game().BulletNumber(), 40);
    EXPECT_EQ(field().uicamera->localPosition(), SpwanLittleBoll_2D::kCameraRest);
}

// The money of a stone against a side wall rises beside the wall's stripes, never over them, however long the sum.
TEST_F(BombTest, MoneyFromAStoneAtAWallRisesClearOfIt) {
    game().addMoneyPersent = 100;  // sums of five figures
    // The arena's half width is given in canvas units, but pieces are placed in world units.
    constexpr float kWall = arena::kHalfWidth / Canvas::kUnitsPerWorldUnit;
    for (const float side : {-1.0f, 1.0f}) {
        // Each bomb stands 1.2 from its wall and the stone 0.36, so they are 0.84 apart and the
        // stone is within the blast.
        Light(field().SHIZIXINGZY, {side * (kWall - 1.2f), 0});
        Put(field().kindsOfStone[0], {side * (kWall - 0.36f), 0});
    }
    WaitForBang();
    driver->Frames(2);

    int words = 0;
    for (const GameObject* word : field().moneyLayer->children()) {
        const Text& text = word->Need<Text>();
        // The outer edge of the text lies half its width beyond its centre. Centred at 300 and 120
        // wide, it reaches 360.
        const float reach = std::abs(word->localPosition().x) + text.drawnSize().x / 2;
        EXPECT_LT(reach, arena::kHalfWidth) << text.text() << " at " << word->localPosition().x;
        ++words;
    }
    // Keeps the loop from passing on an empty layer. Both walls must have produced a text.
    EXPECT_EQ(words, 2);
}

TEST_F(BombTest, APieceOnTheBombsVerySpotGoesStraightUp) {
    Counter& bomb = Light(field().SHIZIXINGZY);
    // At distance 0 there is no direction to push in, so upwards has to be chosen. x must stay
    // exactly 0.
    GameObject& ball = Put(field().kindsOfxiaoqiu[0], {0, 0});
    bomb.Exploed();
    driver->Frames(3);
    EXPECT_EQ(ball.position().x, 0);
    EXPECT_GT(ball.position().y, 0);
}

TEST_F(BombTest, BeamsTakeTheStonesInLineAndOnlyTheDynamitePays) {
    for (const Template& source : {field().ZHAOYAO, field().SHUILEI, field().HEDAN, field().HEDAN}) {
        SCOPED_TRACE(source.name());
        const bool pays = source.name() == field().ZHAOYAO.name();
        // The baselines are taken again for each bomb, because the dynamite's pay would otherwise
        // count for the bombs after it.
        wallet = game().Currentmoney();
        field().destroyStoneCount = 0;
        Light(source, {0, -2});
        // The first two stones share the bomb's height or its column and so lie in the beams. The
        // third, at 4.1, -6, is off both.
        Put(field().kindsOfStone[0], {-4, -2});
        Put(field().kindsOfStone[1], {0, 3});
        GameObject& aside = Put(field().kindsOfStone[2], {4.1f, -6});
        driver->Wait(2);
        // Three stones laid here and the hanging one make 4. Afterwards the hanging one and the
        // one aside remain.
        EXPECT_EQ(field().allExitStoneDic.size(), 4u) << "nothing before the fuse ends";
        WaitForBang();

        EXPECT_EQ(field().allExitStoneDic.size(), 2u) << "fragments in the beam go too";
        EXPECT_EQ(earned(), pays ? 40 : 0);
        // Two stones in line give a count of 3, because a fragment of a broken stone counts as
        // well.
        EXPECT_EQ(field().destroyStoneCount, pays ? 3 : 0);
        ExpectListsSound();
        field().Remove(aside);
    }
}

TEST_F(BombTest, ASolidBeamTakesOnePieceAndThatMayBeABall) {
    auto& mine = static_cast<BeamBomb&>(Light(field().SHUILEI));
    auto& beam = mine.downCheckLength->Need<Collider2D>();
    // Turns the beam from a trigger into a solid body and reshapes it before the fuse ends, with a
    // ball in its way below the mine.
    beam.isTrigger = false;
    beam.size = {4, 0.5f};
    beam.offset = {-8, 0};
    Put(field().kindsOfxiaoqiu[0], {0, -3});
    WaitForBang();
    EXPECT_TRUE(field().allExitxiaoqiuDic.empty());
    ExpectListsSound();
}

TEST_F(BombTest, AMineThatMergesWithItsBeamsOnLeavesNoHalfTakenStone) {
    auto& mine = static_cast<BeamBomb&>(Light(field().SHUILEI));
    Put(field().kindsOfStone[1], {0, -4});
    // Waits until the mine has begun to gather stones. The second mine then merges with it in the
    // middle of that work.
    ASSERT_TRUE(driver->WaitUntil([&] { return !mine.needRemovedStoneDic.empty(); }, 8));
    Put(field().SHUILEI, {0.5f, 0});
    driver->Frames(3);
    EXPECT_EQ(Count(field().HEDAN), 1);
    // A stone that stayed marked as taken would never be finished off, since the mine that marked
    // it is gone.
    for (const Ref<GameObject>& stone : field().allExitStoneDic)
        EXPECT_FALSE(stone->Need<ChecklittlebollHit>().isIneXPLOED);
    EXPECT_EQ(Count(field().kindsOfStone[1]), 0);
    ExpectListsSound();
}

TEST_F(BombTest, ADynamiteWhoseFuseHasEndedMergesNoMore) {
    // The reference is taken while the dynamite exists, and isExploeding marks the time from which
    // it may no longer merge.
    const auto& piece = Light(field().ZHAOYAO).object().Need<ChecklittlebollHit>();
    ASSERT_TRUE(driver->WaitUntil([&] { return piece.isExploeding; }, 8));
    Put(field().ZHAOYAO, {0.5f, 0});
    driver->Wait(0.3f);
    // A merge would have made a mine of the two and left no dynamite.
    EXPECT_EQ(Count(field().SHUILEI), 0);
    EXPECT_EQ(Count(field().ZHAOYAO), 1);
}

TEST_F(BombTest, OneSlotMachineOpensAndTheOtherDoesNotOutliveTheLevel) {
    Put(field().YAOJIANGJI, {-2, 0});
    Put(field().YAOJIANGJI, {2, 0});
    // The blast in the middle reaches the machines on both sides at once, yet just one lottery may
    // start. The other machine stays until the level ends.
    Light(field().SHIZIXINGZY).Exploed();
    EXPECT_EQ(game().gameState, GameState::Yaojiang);
    EXPECT_EQ(Count(field().YAOJIANGJI), 1);
    field().EndLevel();
    EXPECT_EQ(Count(field().YAOJIANGJI), 0);
}

}  // namespace
}  // namespace corvenly
