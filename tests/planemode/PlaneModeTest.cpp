/*
 * Plays the plane mode through the test driver: crashes and their fail panel, steering by drag,
 * long bot flights within drawing limits, swinging pillars and grabbed objects. Each test starts a
 * game of its own, then acts by taps, drags and waits and reads the outcome from the live scene
 * objects. The tests that fly go through TakeOff; those that look at a single component build it
 * by hand in a started game, so that nothing of a flight disturbs it.
 */
#include "driver/bots/PlaneBot.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics3d/Physics.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/Camera.h"
#include "framework/core/EventCenter.h"
#include "framework/ui/UIManager.h"
#include "planemode/Obstacles.h"
#include "planemode/Plane.h"
#include "planemode/SpwanSCENE.h"
#include "planemode/Steering.h"
#include "support/GameTest.h"

namespace corvenly {
namespace {

class PlaneModeTest : public GameTest {
protected:
    // Starts a game only if there is none, so a test may call Start first with settings of its
    // own, or call this again from the menu to begin another run in the same game.
    void TakeOff() {
        if (!driver) Start(GameMode::plane);
        driver->Tap("btn_Play");
    }
    bool AwaitFailPanel(float seconds) {
        return driver->WaitUntil([this] { return driver->topPanel() == "FailPanelFlyPlane"; }, seconds);
    }
    // Looked up afresh at each call, because a run's plane does not outlive it: back in the menu
    // flyPlane is empty, so call this only during a run.
    static GameObject& plane() { return SpwanSCENE::instance->flyPlane->At("Plane_6A"); }
};

TEST_F(PlaneModeTest, ThreeRunsEachCrashOnceAndLeaveNothingBehind) {
    std::vector<int> objects;
    for (int run = 1; run <= 3; ++run) {
        TakeOff();
        EXPECT_EQ(game().gameState, GameState::Battle);
        // The argument grows from 8 to 16 to 24, so the runs differ, yet the object count taken
        // after each must come out the same.
        ASSERT_TRUE(CrashThePlane(*driver, 8.0f * float(run)));
        EXPECT_EQ(game().gameState, GameState::Fail);
        // The game is not restarted between runs, so the count adds up: 1, 2, 3. A sound played
        // twice in one crash would already fail the first run.
        EXPECT_EQ(Service<AudioSystem>().timesPlayed("爆炸"), run);
        // Like every result panel, it grows in to the sound of a lost round.
        const GameObject& card =
            UIManager::Instance().GetUI(UIPanelType::FailPanelFlyPlane)->object().child(0).child(0);
        EXPECT_LT(card.localScale().x, 0.9f);
        EXPECT_EQ(Service<AudioSystem>().timesPlayed("失败"), run);
        driver->Wait(1);
        EXPECT_FLOAT_EQ(card.localScale().x, 1);
        EXPECT_FALSE(driver->CanTap("btn_Yes") || driver->CanTap("btn_Free"));

        driver->Tap("btn_No");
        driver->Wait(4);
        EXPECT_EQ(driver->topPanel(), "");
        EXPECT_EQ(game().gameState, GameState::Menu);
        EXPECT_FALSE(SpwanSCENE::instance->flyPlane);
        EXPECT_TRUE(Service<AudioSystem>().nowPlaying("主界面BGM"));
        // Counted in the menu, after the run has been cleared away. The first run is the baseline,
        // so what is created once and kept does not count as a leak.
        objects.push_back(driver->game().engine().liveObjects());
    }
    EXPECT_THAT(objects, ::testing::Each(objects.front()));
}

// The plane's fail panel offers no revive: it hears no reviving ad, and when it goes it takes no one else's listener.
TEST_F(PlaneModeTest, TheFailPanelLeavesTheRevivingAdToOthers) {
    struct Ear : Component {
        int heard = 0;
        void Hear() { ++heard; }
    };
    TakeOff();
    ASSERT_TRUE(AwaitFailPanel(60));
    EXPECT_FALSE(EventCenter::HasListener(EventTypeEnum::AdRespawn));

    Destroy(UIManager::Instance().GetUI(UIPanelType::FailPanelFlyPlane)->object());
    driver->Frames(1);
    Ear& ear = GameObject::Create("Ear").Add<Ear>();
    EventCenter::AddListener(EventTypeEnum::AdRespawn, &ear, &Ear::Hear);
    // One broadcast must reach the ear exactly once, and the state must stay Fail, which shows
    // that nothing else took the ad for a revival.
    EventCenter::Broadcast(EventTypeEnum::AdRespawn);
    EXPECT_EQ(ear.heard, 1);
    EXPECT_EQ(game().gameState, GameState::Fail);
}

TEST_F(PlaneModeTest, APlaneLeftAloneOrFlownOutOfTheCanyonCrashes) {
    TakeOff();
    ASSERT_TRUE(AwaitFailPanel(60));
    // Each round begins at the fail panel the round before left open, hence the wait for one ahead
    // of the loop. The finger goes 500 from the middle, for instance to (1040, 960), and stays
    // down until the crash.
    for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        driver->Wait(0.5f);  // the panel grows in
        driver->Tap("btn_No");
        TakeOff();
        const Vec2 middle(540, 960);
        driver->Down(middle);
        driver->Move(middle + way * 500.0f);
        EXPECT_TRUE(AwaitFailPanel(4)) << way.x << ", " << way.y;
        driver->Up();
    }
}

TEST_F(PlaneModeTest, ADragSteersByAHandsMeasureAndHoldsWhileTimeStands) {
    TakeOff();
    driver->Drag({400, 700}, {600, 700}, 0.3f);
    const float atRelease = plane().position().z;
    EXPECT_LT(DragControl::ClampAngle(plane().localEulerAngles().z), -2);
    driver->Wait(1.5f);
    // The drag to the right lowers z, and the plane must glide on for more than 10 after the
    // release but stay above -35. Released at -8, it has to end between -35 and -18.
    EXPECT_THAT(-plane().position().z, ::testing::AllOf(::testing::Gt(10 - atRelease), ::testing::Lt(35)));
    EXPECT_EQ(Camera::Main()->object().position().z, plane().position().z);

    driver->Down({600, 700});
    driver->Move({500, 700});
    const float speed = plane().Need<FlyControl>().currentXSpeed;
    // With time standing still a further move of the finger must leave the speed as it was, not
    // add to it.
    Time::SetScale(0);
    driver->Move({400, 700});
    EXPECT_EQ(plane().Need<FlyControl>().currentXSpeed, speed);
}

TEST_F(PlaneModeTest, HoweverLongTheDragThePlaneBanksAndPitchesNoFurtherThanSixtyDegrees) {
    Start(GameMode::plane);
    GameObject& heading = GameObject::Create("Heading");
    // The parent is turned by 90 degrees so that an angle taken in world space instead of local
    // space would show up as a yaw in the check below.
    heading.SetEulerAngles({0, 90, 0});
    GameObject& steered = heading.AddChild("Steered");
    steered.Add<FlyControl>();

    for (const Vec2 way : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        // The drag is centred on (540, 960). For the way (1, 1) it begins at (140, 160), passes
        // the middle at frame 60 and ends at (940, 1760) at frame 120.
        const Vec2 from = Vec2(540, 960) - way * Vec2(400, 800);
        float steepest = 0;
        driver->Down(from);
        for (int frame = 1; frame <= 120; ++frame) {
            driver->Move(from + way * Vec2(400, 800) * (float(frame) / 60));
            const Vec3 angles = steered.localEulerAngles();
            EXPECT_NEAR(DragControl::ClampAngle(angles.y), 0, 0.01f);
            for (const float angle : {angles.x, angles.z})
                steepest = std::max(steepest, std::abs(DragControl::ClampAngle(angle)));
        }
        driver->Up();
        // Holds the limit from both sides: a single frame beyond 60 fails, and so does a drag that
        // never gets there. The maximum starts at 0 for each way, so every diagonal has to reach
        // it by itself.
        EXPECT_NEAR(steepest, 60, 0.01f) << way.x << ", " << way.y;
    }
}

TEST_F(PlaneModeTest, ACarefulPilotLastsMinutesWithinTheDrawingBudget) {
    for (const uint64_t seed : {1, 2, 3}) {
        // Must be set before Start, which copies the settings into the new game. TakeOff then
        // finds a driver and does not start another.
        settings.engine.seed = seed;
        Start(GameMode::plane);
        TakeOff();
        std::vector<int> objects;
        for (int stretch = 0; stretch < 4; ++stretch) {
            ASSERT_TRUE(FlyThePlane(*driver, 61)) << "seed " << seed << " at " << ToText(plane().position());
            const Screenshot shot = TakeScreenshot();
            EXPECT_LE(shot.drawCalls, 200);
            EXPECT_LE(shot.triangles, 40'000);
            objects.push_back(driver->game().engine().liveObjects());
        }
        // Passed segments go back to the pool, so a minute of flight adds no more than a segment or two in sight.
        EXPECT_LE(std::ranges::max(objects) - objects.front(), 40) << ::testing::PrintToString(objects);
        const Camera& camera = *Camera::Main();
        const float newest = SpwanSCENE::instance->flyPlane->Need<PlaneFly>().newspwanedSuidao->position().x;
        // With the newest segment at 1000 and the camera at 700 the left side is 480, so the far
        // clip plane would have to be nearer than that.
        EXPECT_GT(newest + 180 - camera.object().position().x, camera.farClip) << "the course's end is in sight";
        EXPECT_LT(FindObjectsWithTag(DestroyCheck::kObstacleTag).size(), 120u) << "passed gates are still there";
        driver->Autoplay();
        EXPECT_EQ(driver->topPanel(), "FailPanelFlyPlane");
    }
}

TEST_F(PlaneModeTest, PillarsSwingByTheirTypeAndDirection) {
    Start(GameMode::plane);
    struct Swing {
        bool laser;
        MoveType type;
        StartMoveDIR direction;
        Vec3 far;
    };
    // All start at (1, 2, 3). The laser pillars swing along y whichever type they have, the plain
    // one along z. The two rows whose far point equals the start must be found there at both
    // checks.
    for (const Swing& swing : {Swing{false, MoveType::leftRight, StartMoveDIR::right, {1, 2, -50}},
                               Swing{false, MoveType::upDown, StartMoveDIR::up, {1, 2, 3}},
                               Swing{true, MoveType::leftRight, StartMoveDIR::left, {1, 50, 3}},
                               Swing{true, MoveType::upDown, StartMoveDIR::down, {1, -50, 3}},
                               Swing{true, MoveType::upDown, StartMoveDIR::left, {1, 2, 3}}}) {
        GameObject& pillar = GameObject::Create("Pillar");
        pillar.SetPosition({1, 2, 3});
        // The cast gives both arms the common base type; the two derived types alone would not
        // convert to each other.
        PierMover& mover =
            swing.laser ? static_cast<PierMover&>(pillar.Add<JiguangPierMove>()) : pillar.Add<MovePier>();
        // Keeps the mover from acting by itself, so that the swing begins when the test starts
        // PlayMove, with type, direction and time already set.
        mover.SetEnabled(false);
        mover.moveType = swing.type;
        mover.startMoveDIR = swing.direction;
        mover.tweentTime = 1;
        mover.StartRoutine(mover.PlayMove());
        driver->Wait(1);
        EXPECT_EQ(pillar.position(), swing.far);
        // Out takes one second and back another; the extra tenth makes sure that the return has
        // finished.
        driver->Wait(1.1f);
        EXPECT_EQ(pillar.position(), Vec3(1, 2, 3));
    }
}

TEST_F(PlaneModeTest, AGrabCarriesItsObjectAndPanningNeedsARun) {
    Start(GameMode::plane);
    GameObject& eye = GameObject::Create("Eye");
    // Turned to look along x, so the object at x = 50 lies in the middle of the view at depth 50,
    // the depth expected below.
    eye.SetEulerAngles({0, 90, 0});
    GameObject& grabbed = GameObject::Create("Grabbed");
    grabbed.SetPosition({50, 0, 0});
    grabbed.SetTag(FollowHand::kGrabName);
    grabbed.SetLayer(FollowHand::kGrabName);
    grabbed.Add<SphereCollider>(5.0f);
    const Camera& camera = *(grabbed.Add<FollowHand>().maincamera = eye.Add<Camera>());
    GameObject& panned = GameObject::Create("Panned");
    panned.Add<CameraFollowControl>();

    driver->Drag({30, 1300}, {60, 1300}, 0.2f);
    EXPECT_EQ(grabbed.position(), Vec3(50, 0, 0));
    // The finger lands 20 to the right of the object's middle at (540, 960) and moves by (200,
    // 100). The object ends at (740, 1060), not under the finger at 760: it keeps the offset of
    // the grab.
    driver->Drag({560, 960}, {760, 1060}, 0.5f);
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint(grabbed.position()), Vec3(740, 1060, 50)), 1);
    EXPECT_EQ(panned.position(), Vec3(0));

    TakeOff();
    // The very drag that moved nothing before the run now pans, so it is the run that makes the
    // difference.
    driver->Drag({30, 1300}, {60, 1300}, 0.2f);
    EXPECT_GT(panned.position().x, 1);
}

}  // namespace
}  // namespace corvenly
