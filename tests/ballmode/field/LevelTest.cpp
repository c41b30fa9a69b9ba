/*
 * Builds whole levels from rows and checks that the build follows the row, that leaving stops it,
 * and that a crowded field stays in bounds. The tests differ in how far they let a level run: some
 * act during the banners or the build, others decline the offer and shoot. The stress test
 * compares the lists with the field after each shot. The last test plays nothing and examines the
 * level table itself.
 */
#include "ballmode/blasts/Counter.h"
#include "ballmode/field/FieldTest.h"
#include "ballmode/hud/BattlePanelLittleBoll.h"
#include "ballmode/hud/StartOffer.h"
#include "content/arena/Arena.h"
#include "engine/platform/Screenshot.h"
#include "framework/data/DataManager.h"

namespace corvenly {
namespace {

using BallBuildTest = FieldTest;

// Comes to 107 balls, 40 stones and 3 other pieces, 150 in all before the star balls are added.
BallLevelData Crowded() {
    BallLevelData row;
    row.Ball1 = 95, row.Ball2 = 8, row.Ball3 = 3, row.Ball4 = 1;
    row.Stone1 = 35, row.Stone2 = 2, row.Stone3 = 1, row.Goldstone1 = 2;
    row.Binggan = 2, row.Yaojiangji = 1, row.Bulletnum = 99;
    return row;
}

TEST_F(BallBuildTest, TheBuildPlacesTheRowAndNothingFiresOrMergesBeforeTheOfferEnds) {
    BallLevelData row;
    // The columns are floats and are cut down to whole numbers. 6.9 gives 6 balls, 2.7 gives
    // layout 2, and -1 gives no stones.
    row.Ball1 = 6.9f, row.Ball4 = 2, row.Stone1 = -1, row.Stone3 = 1, row.Goldstone2 = 2, row.Binggan = 1;
    row.Yaojiangji = 2, row.ZhalanType = 2.7f, row.Bulletnum = 9;
    Play(row);
    driver->Wait(0.5f);
    EXPECT_THAT(driver->texts(), testing::Contains("Smash every stone!"));
    driver->Wait(3);
    // This tap comes before the offer has ended, so it must not use up a shot.
    driver->Tap(Vec2(540, 900));
    driver->Wait(4);

    EXPECT_EQ(game().BulletNumber(), 9);
    EXPECT_EQ(Count(field().kindsOfxiaoqiu[0]), 6);
    EXPECT_EQ(Count(field().kindsOfxiaoqiu[3]), 2);
    // The star balls come with the level, though the row has not asked for them.
    EXPECT_EQ(Count(field().starBall), 3);
    EXPECT_EQ(Count(field().YAOJIANGJI), 2);
    // One Stone3, two Goldstone2, one Binggan and the three star balls share this list.
    EXPECT_EQ(field().allExitStoneDic.size(), 7u);
    EXPECT_EQ(field().NowLevelZhalan->name(), field().zhalanItems[2].name() + "(Clone)");
    ExpectListsSound();
}

TEST_F(BallBuildTest, SideEntriesComeInAtTheirDoorAndAreThrownAcross) {
    PlayEmpty();
    using Field = SpwanLittleBoll_2D;
    // Member pointers let one loop run both spawn functions, each with its own list and door.
    struct Entry {
        void (Field::*spawn)(int);
        PieceList Field::*list;
        int number;
        Ref<GameObject> Field::*door;
        float across;  ///< the way it is moving soon after
    };
    const Entry entries[]{{&Field::SpwanYAOJIANGJI, &Field::allExitYAOJIANGJI, 0, &Field::startSpwapos1, 1},
                          {&Field::SpwanYAOJIANGJI, &Field::allExitYAOJIANGJI, 1, &Field::startSpwapos2, -1},
                          {&Field::SpwanYAOJIANGJI, &Field::allExitYAOJIANGJI, 2, &Field::startSpwapos2, -1},
                          {&Field::SpwanADZHAOYAO, &Field::allExitZHAYAODic, 0, &Field::startSpwapos1, 1},
                          {&Field::SpwanADZHAOYAO, &Field::allExitZHAYAODic, 1, &Field::startSpwapos2, -1},
                          // thrown at the wall beside it, it comes off that into the middle
                          {&Field::SpwanADZHAOYAO, &Field::allExitZHAYAODic, 2, &Field::startSpwapos1, 1},
                          {&Field::SpwanADZHAOYAO, &Field::allExitZHAYAODic, 3, &Field::startSpwapos2, -1}};
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.number);
        (field().*entry.spawn)(entry.number);
        // A spawn appends its piece, so the newest one is at the back of the list.
        GameObject& piece = *(field().*entry.list).back();
        EXPECT_NEAR(piece.position().x, (field().*entry.door)->position().x, 0.01f);
        driver->Frames(2);
        const Vec2 velocity = piece.Need<Rigidbody2D>().velocity();
        // across is 1 or -1, so one comparison serves both directions. A velocity of -7 with
        // across -1 gives 7.
        EXPECT_GT(velocity.x * entry.across, 5);
        EXPECT_LT(velocity.y, 0);
        // Slot machines have no fuse. Bombs do, and theirs must already be burning when they come
        // in.
        if (const auto* fuse = piece.Get<Counter>()) {
            EXPECT_TRUE(fuse->isStartJishi);
        }
        field().Remove(piece);
    }
}

TEST_F(BallBuildTest, LeavingAtAnyMomentStopsWhatWasUnderWay) {
    BallLevelData row = Crowded();
    row.ZhalanType = 1;
    // In each banner, in the build, and in the pause after it.
    for (const float seconds : {0.6f, 1.8f, 4.0f, 8.0f}) {
        SCOPED_TRACE(seconds);
        Play(row);
        driver->Wait(seconds);
        // Sets two more entries going right before the level is left, so that there is something
        // under way to stop.
        field().spwanYaojiangxiguaMax();
        field().StartRoutine(field().SpwanADGOTZHAYAO());
        driver->Tap("btn_Back");
        // Anything that was not stopped gets five seconds to put a piece on the empty field.
        driver->Wait(5);
        EXPECT_THAT(FindComponents<ChecklittlebollHit>(), testing::IsEmpty());
        EXPECT_FALSE(field().NowLevelZhalan);
        EXPECT_FALSE(field().gamestart);
        // The count covers all rounds so far, so the sound must not have come even during the
        // longest stay of 8 seconds.
        EXPECT_EQ(Played("三选一界面弹出"), 0);
        ExpectListsSound();
    }
}

TEST_F(BallBuildTest, ACrowdedFieldComesToRestStaysInsideAndDrawsCheaply) {
    Play(Crowded());
    ASSERT_TRUE(driver->WaitUntil([] { return !field().isInSpwanXiaoqiu; }, 15));
    // The offer is hidden directly instead of being declined, because declining it would also let
    // the merges begin.
    BattlePanelLittleBoll::Find()->startOffer->Hide();
    field().gamestart = true;  // with the merges still off, so that the crowd does not thin out
    // Collects the bodies anew on each call, so the shots fired below are included.
    const auto pieces = [] { return field().littleBollParaqnt->GetAllInChildren<Rigidbody2D>(); };
    ASSERT_GE(pieces().size(), 150u);
    EXPECT_LE(TakeScreenshot(folder.path() / "crowd.png").drawCalls, 200);

    for (int shot = 0; shot < 8; ++shot) {
        // The taps move across the screen from x 20 to 1056 and alternate between low and high, so
        // the shots go to both sides.
        driver->Tap(Vec2(20 + shot * 148, shot % 2 ? 300 : 1500));
        driver->Wait(0.25f);
    }
    // At rest means slower than 0.01 for all bodies in the same frame.
    EXPECT_TRUE(driver->WaitUntil(
        [&] { return std::ranges::all_of(pieces(), [](auto* body) { return glm::length(body->velocity()) < 0.01f; }); },
        30));
    for (const Rigidbody2D* body : pieces()) {
        // Local positions are in canvas units, like the arena's limits, so they are compared
        // without converting.
        const Vec3 place = body->object().localPosition();
        EXPECT_LT(std::abs(place.x), arena::kHalfWidth);
        EXPECT_GT(place.y, arena::kFloor);
        EXPECT_LT(place.y, kScreenHeight / 2);
    }
}

TEST_F(BallBuildTest, TheListsStaySoundUnderRapidFireAmongBombsFencesAndTheFunnel) {
    for (const float layout : {4.0f, 8.0f, 10.0f, 11.0f}) {
        SCOPED_TRACE(layout);
        BallLevelData row = Crowded();
        // Without slot machines no lottery can interrupt the shooting, and 500 shots outlast the
        // 120 taps.
        row.Stone1 = 20, row.ZhalanType = layout, row.Haveloudou = 1, row.Yaojiangji = 0, row.Bulletnum = 500;
        Play(row);
        Decline();
        field().SpwanInitLoudou();
        game().addShizixingPersentReal = 0.3f;
        Put(field().kindsOfStone[0], {0, 50});  // out of reach, so that the level is never won
        // Stops at the first failure, since a list that is wrong once would fail again after each
        // later shot.
        for (int shot = 0; shot < 120 && !HasFailure(); ++shot) {
            // Keeps stones coming in during the fire, a different kind with every eighth shot.
            field().SpwanStone(shot % 8 == 0 ? 2 : 0);
            driver->Tap(Vec2(driver->random().Range(0, kScreenWidth), driver->random().Range(0, 1500)));
            // The uneven pauses let shots fall at different moments of merges, blasts and falls.
            driver->Frames(driver->random().Range(1, 20));
            ExpectListsSound();
        }
        driver->Tap("btn_Back");
        driver->Wait(3);
        EXPECT_THAT(FindComponents<ChecklittlebollHit>(), testing::IsEmpty());
    }
}

TEST_F(BallBuildTest, TheTableRisesAndBringsInOneThingAfterAnother) {
    Start(GameMode::ball);
    const auto& rows = DataManager::Instance().list_BallLevelData;
    // The parsed list must be as long as the table, so that no row has been dropped on loading.
    ASSERT_EQ(rows.size(), DataManager::LoadData_LittleBoll("BallLevelData").rows().size());
    for (const BallLevelData& row : rows) {
        // A level is won by smashing its stones, so a row needs at least one.
        EXPECT_GE(row.Stone1, 1) << row.Id;
        EXPECT_LT(row.ZhalanType, field().zhalanItems.size()) << row.Id;
    }
    // With std::identity the column's own value is the test, so this finds the first row where it
    // is not 0. Each column asked for must be set somewhere in the table, or there is no row to
    // read the Id from.
    const auto first = [&](auto column) { return std::ranges::find_if(rows, std::identity(), column)->Id; };
    const std::array debuts{first(&BallLevelData::Goldstone1), first(&BallLevelData::ZhalanType),
                            first(&BallLevelData::Binggan), first(&BallLevelData::Haveloudou),
                            first(&BallLevelData::Yaojiangji)};
    // With less_equal, equal neighbours count as unsorted. Two debuts in the same level therefore
    // fail, and not just a wrong order.
    EXPECT_TRUE(std::ranges::is_sorted(debuts, std::less_equal()));

    std::array<float, 4> stonesPerShot{};  // by quarter of the table
    // Index 137 falls into quarter 2. Larger stones weigh 2 and 4, so 10, 3 and 1 stones with 10
    // shots add (10 + 6 + 4) / 10 = 2. The quarters have equal numbers of rows, so their sums
    // compare like averages.
    for (int i = 0; i < 200; ++i)
        stonesPerShot[i / 50] += (rows[i].Stone1 + 2 * rows[i].Stone2 + 4 * rows[i].Stone3) / rows[i].Bulletnum;
    EXPECT_TRUE(std::ranges::is_sorted(stonesPerShot));
}

}  // namespace
}  // namespace corvenly
