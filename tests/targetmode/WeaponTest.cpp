/*
 * These tests drive a weapon through simulated touches and frames, then read the game, level, save
 * and HUD state that the shot leaves behind. A test enters a range without targets, puts one up if
 * it needs it, and raises, aims and releases through the driver. Since flight, scoring and panels
 * take game time, the checks come after waits. Counts that a shot will change are read before it
 * and compared with the later values.
 */
#include "content/models/WeaponModels.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "framework/data/DataManager.h"
#include "targetmode/BattleTest.h"
#include "targetmode/state/Battle.h"
#include "targetmode/weapons/BulletScript.h"
#include "targetmode/weapons/CameraControl.h"

namespace corvenly {
namespace {

using WeaponTest = BattleTest;

// Signed offsets from the resting view: yaw is counted from 180 and pitch is negated, so that a
// drag to the right or upwards gives positive numbers.
Vec2 AimAngles(const GameObject& eye) {
    return {DeltaAngle(180, eye.eulerAngles().y), DeltaAngle(eye.eulerAngles().x, 0)};
}

TEST_F(WeaponTest, OnePullSpendsOneShotAndScoresATargetOnceWithEveryType) {
    // The second number is how many bullets one pull puts into the pool. Only that count differs
    // by weapon: the shotgun's six still cost one shot and score the target once.
    for (const auto& [index, bullets] : {std::pair{kRifle, 1}, {kSmg, 3}, {kShotgun, 6}, {kPistol, 1}}) {
        SCOPED_TRACE(index);
        EnterEmptyRange(index);
        Put(ETargetType::西瓜);
        const int shots = game().BulletNumber(), standing = level().targetNowNum;
        EXPECT_EQ(shots, weapon().mData.Bullet);

        Fire();
        // Checked with no wait after the shot: the round is paused, the view locked and the score
        // still open. All three flags must have flipped back after the four seconds below.
        EXPECT_TRUE(game().isPause && game().CantMoveScreen && !save().isScore);
        driver->Wait(4);
        EXPECT_EQ(game().object().At("BulletPool").childCount(), bullets);
        EXPECT_EQ(game().BulletNumber(), shots - 1);
        EXPECT_EQ(hud().bulletContent->childCount(), shots - 1);
        EXPECT_EQ(game().NowScore(), 4);
        EXPECT_EQ(level().targetNowNum, standing - 1);
        EXPECT_EQ(level().targetLineNum[0], 8);
        EXPECT_GE(timesPlayed("手枪开火"), 1);
        EXPECT_TRUE(!game().isPause && !game().CantMoveScreen && save().isScore);
        EXPECT_TRUE(driver->CanTap("btn_Back"));
    }
}

TEST_F(WeaponTest, AHastyReleaseOrAnEmptyMagazineFiresNothing) {
    EnterEmptyRange(kPistol);
    const int shots = game().BulletNumber();
    // The press lasts only four frames, so the release comes before the weapon is ready and must
    // send the animator to "Back" without spending a shot.
    driver->Down(kMiddle);
    driver->Frames(4);
    driver->Up();
    EXPECT_TRUE(weapon().animator->IsIn("Back"));
    EXPECT_EQ(game().BulletNumber(), shots);

    game().SetBulletNumber(0);
    Fire();
    EXPECT_EQ(game().BulletNumber(), 0);
    EXPECT_EQ(timesPlayed("手枪开火"), 0);
}

TEST_F(WeaponTest, TheAimFollowsADragAtOnceTimesTheSensitivityAndWithinItsLimits) {
    EnterEmptyRange(kPistol);
    EXPECT_LT(glm::distance(eye().position(), Vec3(0.84f, 2.4f, 18)), 0.001f);
    driver->Down(kMiddle);
    driver->Move(kMiddle + Vec2(100, 50));
    // At the starting sensitivity a drag turns the view a tenth of a degree per unit: 100 across
    // and 50 up give 10 and 5 degrees.
    EXPECT_LT(glm::distance(AimAngles(eye()), Vec2(10, 5)), 0.01f);

    save().SensitivityVolume = 0.5f;
    // Sensitivity scales each movement and not the whole offset. Going back by (100, 50) at 0.5
    // takes off only 5 and 2.5 degrees, so the view doesn't return to zero.
    driver->Move(kMiddle);
    EXPECT_LT(glm::distance(AimAngles(eye()), Vec2(5, 2.5f)), 0.01f);

    const float speed = game().cameraControl->currentXSpeed;
    // With time stopped a frame has no duration to divide a movement by, so the measured speed has
    // to keep its previous value.
    Time::SetScale(0);
    driver->Move(kMiddle + Vec2(40, 0));
    EXPECT_EQ(game().cameraControl->currentXSpeed, speed) << "in a frame of no duration";
    Time::SetScale(1);

    save().SensitivityVolume = 2;
    // Far enough at double sensitivity to overrun both limits, which leaves the yaw at -30 and the
    // pitch at the lower bound.
    driver->Move({20, 300});
    EXPECT_LT(glm::distance(AimAngles(eye()), Vec2(-30, -game().cameraControl->maxYValue)), 0.01f);
}

TEST_F(WeaponTest, TheGradeOfTheAimedTargetShows) {
    EnterEmptyRange(kPistol);
    Put(ETargetType::菠萝);
    driver->Frames(2);
    EXPECT_THAT(driver->texts(), testing::Contains("Grade: 4"));
    // A drag of 100 turns the aim 10 degrees off the target, and the grade must then disappear.
    driver->Drag(kMiddle, kMiddle + Vec2(100, 0), 0.1f);
    EXPECT_FALSE(hud().image_Gread->object().activeSelf());
}

TEST_F(WeaponTest, ARifleShotThatWillHitIsFollowedInSlowMotion) {
    EnterEmptyRange(kRifle);
    // The range is still empty here, so this shot can't hit and time must keep its normal speed.
    Fire();
    EXPECT_EQ(Time::scale(), 1) << "a miss";
    driver->Wait(2);

    Put(ETargetType::西瓜);
    Raise();
    EXPECT_TRUE(weapon().arrow->activeInHierarchy());
    driver->Up();
    driver->Wait(0.5f);
    EXPECT_FLOAT_EQ(Time::scale(), 0.1f);
    // Held as a Ref so that it can be tested after the camera is destroyed: still true just after
    // the hit, false once 1.1 seconds more have passed.
    const Ref<GameObject> camera = weapon().bullet->Need<BulletScript>().CameraClone;
    ASSERT_TRUE(camera && camera->activeInHierarchy());
    EXPECT_GT(camera->up().y, 0.99f) << "the horizon stays level";

    ASSERT_TRUE(driver->WaitUntil([] { return game().NowScore() > 0; }, 2));
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_TRUE(camera) << "it watches the hit";
    driver->Wait(1.1f);
    EXPECT_FALSE(camera);
}

TEST_F(WeaponTest, ARevivedWeaponHoldsItsLoadTimesTheLevelsFactor) {
    // Looks up a level whose factor is 2. With a factor of 1 the multiplied load would look the
    // same as a plain refill.
    EnterEmptyRange(kPistol, std::ranges::find(PackagedTables().list_LevelData, 2, &LevelData::BulletCount)->Id);
    const int load = game().BulletNumber();
    game().SetBulletNumber(0);
    driver->Wait(2.5f);
    driver->Tap("btn_Yes");
    WatchAd();
    EXPECT_EQ(game().BulletNumber(), 2 * load);
}

TEST_F(WeaponTest, TheWayOutIsBackAfterAReviveThatFollowsAHeldAim) {
    EnterEmptyRange(kPistol);
    // One shot left means that firing it empties the magazine and starts the defeat, while the aim
    // raised next is still being held.
    game().SetBulletNumber(1);
    Fire();
    // Aimed again at once, with nothing left to fire, and held until the battle is lost.
    Raise();
    ASSERT_TRUE(driver->WaitUntil([this] { return driver->topPanel() == "FailPanel"; }, 8));
    // The release arrives while the fail panel is already on top; the revive must still give back
    // both the load and the way out.
    driver->Up();
    driver->Wait(0.5f);
    driver->Tap("btn_Yes");
    WatchAd();
    driver->Wait(0.5f);
    EXPECT_EQ(game().BulletNumber(), weapon().fullLoad());
    EXPECT_TRUE(driver->CanTap("btn_Back"));
}

TEST_F(WeaponTest, EverySwappedWeaponKeepsTheEyeAndLeavesTheReticleClear) {
    // The level given here and the row 11 used for the expected load below must stay the same.
    EnterEmptyRange(kPistol, 11);
    const Vec3 place = eye().position();
    for (int index = 0; index < models::kWeaponKinds; ++index) {
        SCOPED_TRACE(index);
        ChangeWeapon(game(), index);
        driver->Wait(0.4f);
        EXPECT_LT(glm::distance(eye().position(), place), 0.05f);
        EXPECT_EQ(weapon().fullLoad(), weapon().mData.Bullet);
        EXPECT_EQ(game().BulletNumber(), weapon().mData.Bullet * PackagedTables().list_LevelData[11].BulletCount);

        const Camera& camera = eye().At("HandsCamera").Need<Camera>();
        // Highest screen position of any vertex of the grip, sampled every four frames while the
        // weapon is being raised. Points nearer than the near plane are left out, as they aren't
        // drawn and their projection means nothing.
        float top = 0;
        driver->Down(kMiddle);
        for (int frame = 0; frame < 20; frame += 4, driver->Frames(4))
            for (const MeshRenderer* part : eye().At("Held/Grip").GetAllInChildren<MeshRenderer>())
                for (const Vertex& vertex : part->mesh->vertices())
                    if (const Vec3 seen = camera.WorldToScreenPoint(part->object().TransformPoint(vertex.position));
                        seen.z > camera.nearClip)
                        top = std::max(top, seen.y);
        EXPECT_LT(top, kMiddle.y - 170);
        game().CantMoveScreen = true;
        driver->Up();
    }
}

}  // namespace
}  // namespace corvenly
