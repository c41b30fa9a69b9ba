/*
 * Fires the cannon by tapping the screen and checks the shot's direction and cost, and what is
 * loaded next. The tests read the loaded pieces from boll1 and boll2 and the shots from
 * BulletNumber(). They also cover the cannon's special cases: a free cross bomb, an empty cannon
 * that is filled again, and a piece kept over from the level before.
 */
#include "ballmode/blasts/Counter.h"
#include "ballmode/field/FieldTest.h"
#include "engine/ui/Text.h"

namespace corvenly {
namespace {

using CannonTest = FieldTest;

TEST_F(CannonTest, AShotFliesFromTheTopOfTheScreenTowardsTheTap) {
    PlayEmpty();
    struct Aim {
        Vec2 tap;
        float degrees, barrel;
    };
    // Aim is measured from the top centre, 540, 1920, with 0 as straight down. The tap at 840,
    // 1020 is 300 across and 900 down, and atan(300/900) is 18.43 degrees. The barrel turns about
    // 1.57 times as far, but for -51.34 it stops at -70 instead of -80.7. The last tap lies on the
    // origin itself and must give a shot straight down.
    for (const Aim& aim : {Aim{{540, 900}, 0, 0}, Aim{{840, 1020}, 18.43f, 28.96f}, Aim{{40, 1520}, -51.34f, -70},
                           Aim{{540, 1920}, 0, 0}}) {
        const int shots = game().BulletNumber();
        // The loaded ball is taken before the tap, because firing loads the next one.
        GameObject& ball = *field().boll2;
        driver->Tap(aim.tap);
        driver->Frames(1);
        const Vec2 velocity = ball.Need<Rigidbody2D>().velocity();
        EXPECT_NEAR(glm::length(velocity), 40, 1);
        EXPECT_NEAR(std::atan2(velocity.x, -velocity.y) * kRadToDeg, aim.degrees, 1);
        // DeltaAngle brings the angle into the range around 0, so a barrel at 290 degrees reads as
        // -70.
        EXPECT_NEAR(DeltaAngle(0, field().paokou->localEulerAngles().z), aim.barrel, 0.1f);
        EXPECT_EQ(game().BulletNumber(), shots - 1);
        driver->Wait(1);
        field().Remove(ball);
    }
    EXPECT_EQ(Played("球撞击"), 4);
}

TEST_F(CannonTest, ACrossBombIsFreeAndItsFuseWaitsInTheCannon) {
    PlayEmpty();
    // The first tap fires the ball that was already loaded, and the chance of 1 makes a later
    // piece a cross bomb.
    game().addShizixingPersentReal = 1;
    driver->Tap(Vec2(540, 900));
    driver->Wait(8);
    auto& bomb = field().boll1->Need<Counter>();
    EXPECT_EQ(bomb.alltime, bomb.zhadanjishi);
    driver->Tap(Vec2(540, 900));
    EXPECT_TRUE(bomb.isStartJishi);
    // Only the ball has been paid for, 30 - 1. The bomb has cost nothing.
    EXPECT_EQ(game().BulletNumber(), 29);
}

TEST_F(CannonTest, TheLastShotCutsTheFusesAndLateShotsNeedATapToLoad) {
    PlayEmpty();
    auto& bomb = Put(field().ZHAOYAO, {3, 3}).Need<Counter>();
    // A fuse of 20 seconds cannot come down to 2 by itself in this time, so a low reading proves
    // the cut.
    bomb.zhadanjishi = 20;
    bomb.SetInit();
    game().SetBulletNumber(1);
    driver->Tap(Vec2(540, 900));
    driver->Wait(2.1f);
    EXPECT_LE(bomb.alltime, 2);
    auto& late = Put(field().ZHAOYAO, {-3, 3}).Need<Counter>();
    late.SetInit();
    EXPECT_EQ(late.timetext->text(), "2") << "made with no shots left";

    game().SetBulletNumber(5);
    // The cannon was left empty, so the first tap loads and the second fires.
    driver->Tap(Vec2(540, 900));
    EXPECT_EQ(game().BulletNumber(), 5);
    driver->Tap(Vec2(540, 900));
    EXPECT_EQ(game().BulletNumber(), 4);
}

TEST_F(CannonTest, ThePieceKeptFromTheLastLevelIsFiredWithoutRobbingTheField) {
    PlayEmpty();
    driver->Tap("btn_Back");
    driver->Wait(1.5f);
    const Template kept = field().kindsOfxiaoqiu[field().random];
    BallLevelData row;
    row.Ball1 = row.Ball2 = row.Ball3 = row.Ball4 = row.Stone1 = 1;
    row.Bulletnum = 5;
    Play(row);
    Decline();
    driver->Tap(Vec2(540, 900));
    // The row brings one ball of each kind, and the kept one makes the second of its kind. With a
    // count of 1 the shot would have been taken from the field.
    EXPECT_EQ(Count(kept), 2);
    ExpectListsSound();
}

}  // namespace
}  // namespace corvenly
