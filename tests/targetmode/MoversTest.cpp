/*
 * Puts motion components on a scene object, lets engine time run and checks where the object has
 * got to. Each test starts with a fresh `part` at (5, 1, 0). Waits add up: a check measures from
 * where the one before it stopped, so a longer wait shifts the expectations after it. A component
 * goes on driving the part until it is disabled, which matters where a test tries several in turn.
 */
#include "support/EngineTest.h"
#include "targetmode/movers/PathMovers.h"
#include "targetmode/movers/PoleMove.h"
#include "targetmode/movers/PoleRotate.h"
#include "targetmode/movers/TweenMovers.h"
#include "targetmode/supports/DanglingTargetControl.h"
#include "targetmode/supports/DiBanControl.h"

namespace corvenly {
namespace {

class MoversTest : public EngineTest {
protected:
    static GameObject& PointAt(Vec3 position) { return GameObject::Create("holder").AddChild("point", position); }
    // The position is taken by value before the wait, so passing the part's present position
    // checks that it stays put.
    void ExpectAfter(float seconds, Vec3 position) {
        Wait(seconds);
        EXPECT_LT(glm::distance(part.position(), position), 0.05f) << ToText(part.position()) << " at " << Time::now();
    }

    GameObject& part = PointAt({5, 1, 0});
};

TEST_F(MoversTest, EachModeOfPoleMove) {
    // At this speed a smooth swing takes four seconds, so the checks fall on its peaks and
    // crossings.
    constexpr float kFourSecondSine = PoleMove::kSmoothCycle / 4;
    const struct {
        void (*setUp)(PoleMove&);
        float speed;
        // Offsets along x from the start at 5. With maxOffset 2 a centred swing reaches 1 to
        // either side, one that is not centred runs from 0 to -2, and the smooth forms double both
        // ranges.
        std::array<float, 4> eachSecond;
    } cases[] = {
        {[](PoleMove&) {}, 10, {1, 0, -1, 0}},
        {[](PoleMove& m) { m.reverseDirection = true; }, 10, {-1, 0, 1, 0}},
        {[](PoleMove& m) { m.isCenter = false; }, 10, {-1, -2, -1, 0}},
        {[](PoleMove& m) { m.isStaggered = true, m.lerpL = 3, m.lerpR = 1; }, 10, {-1, 0, 1, 2}},
        {[](PoleMove& m) { m.isSwing = false; }, 5, {3, 6, 9, 12}},
        {[](PoleMove& m) { m.isSwing = false, m.isSmoothness = true; }, kFourSecondSine, {-2, 0, 2, 0}},
        {[](PoleMove& m) { m.isSwing = m.isCenter = false, m.isSmoothness = true; }, kFourSecondSine, {0, -2, -4, -2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        part.SetPosition({5, 1, 0});
        auto& mover = part.Add<PoleMove>();
        mover.etype = EMoveType::Car;
        mover.maxOffset = 2;
        mover.speed = c.speed;
        c.setUp(mover);
        for (float x : c.eachSecond) ExpectAfter(1, {5 + x, 1, 0});
        // Movers of earlier cases stay on the part, and a running one would pull against the next.
        mover.SetEnabled(false);
    }
}

// Both are stopped for 2 seconds, longer than their delay of 1.5. The mover has used its delay up
// by then and covers 0.6 in the next second; the rotator still has half a second to wait after
// that second, so it has not turned.
TEST_F(MoversTest, OnlyAMoverUsesUpItsDelayWhileStopped) {
    auto& mover = part.Add<PoleMove>();
    auto& rotator = part.Add<PoleRotate>();
    mover.isPlay = rotator.isPlay = false;
    mover.isSwing = rotator.isSwing = false;
    Frames();
    mover.waitTime = rotator.waitTime = 1.5f;
    Wait(2);
    mover.isPlay = rotator.isPlay = true;
    ExpectAfter(1, {5.6f, 1, 0});
    EXPECT_EQ(part.localRotation(), kNoRotation);
}

TEST_F(MoversTest, ARotatorSwingsPastAQuarterTurnWhileItsPlateKeepsLevel) {
    GameObject& plate = part.AddChild("plate");
    auto& arm = part.Add<PoleRotate>();
    arm.type = ERotateType::LunTai;
    arm.isCenter = false;
    arm.maxOffset = 170;
    arm.speed = 600;
    plate.Add<PoleRotate>().type = ERotateType::DiBan;
    Wait(2.5f);
    // A quaternion and its negative are the same rotation, so the size of the dot product is
    // compared; 1 means that the angles agree.
    EXPECT_NEAR(std::abs(glm::dot(part.rotation(), Euler(150, 0, 0))), 1, 1e-4);
    EXPECT_NEAR(plate.up().y, 1, 1e-4);
}

TEST_F(MoversTest, MoveYCrossesAlongXAlone) {
    auto& glider = part.Add<MoveY>();
    glider.SetMoveDirection(PointAt({1, 2, 3}), PointAt({-3, 9, 9}));
    ExpectAfter(MoveY::kCrossingTime, {-3, 2, 3});
}

TEST_F(MoversTest, IntermittentMoveStepsAndTurnsBack) {
    auto& stepper = part.Add<IntermittentMove>();
    stepper.Init(0.5f, 1, 2);
    stepper.SetMoveDirection(PointAt({}), PointAt({6, 0, 0}));
    stepper.Move();
    ExpectAfter(1, {2, 0, 0});
    stepper.ChangeDirection();
    stepper.Move();
    ExpectAfter(1, {});
}

TEST_F(MoversTest, PoleTweenMoveMakesBursts) {
    auto& mover = part.Add<PoleTweenMove>();
    mover.A = PointAt({});
    mover.B = PointAt(kUp);
    mover.num = 2;
    mover.interval = 0.2f;
    mover.waitTime = 2;
    int restarts = 0;
    mover.SetWaittedAction([&] { ++restarts; });
    // The checks fall at 1.9, 5.9 and 6.3 seconds, the first of them just before the wait of 2
    // seconds runs out.
    ExpectAfter(1.9f, {});
    ExpectAfter(4, kUp);
    EXPECT_EQ(restarts, 1);
    ExpectAfter(0.4f, {});
    EXPECT_EQ(restarts, 2);
}

TEST_F(MoversTest, PoleRunTurnsRoundOnItsTimer) {
    auto& runner = part.Add<PoleRun>();
    runner.intervalTime = 0.2f;
    runner.pauseTime = 0.55f;
    runner.pingPongTime = 2;
    ExpectAfter(1.95f, {6, 1, 0});
    ExpectAfter(1.5f, {5, 1, 0});
}

TEST_F(MoversTest, TheEllipseAndTheParabola) {
    auto& ellipse = part.Add<PoleSin>();
    ellipse.etype = PoleSin::EAxisMixed::zy;
    ellipse.isPlay = true;
    ellipse.w = 2;
    ellipse.h = 1;
    ellipse.speed = PoleMove::kSmoothCycle / 4;
    // The start is the centre of the ellipse: a quarter turn puts the part `h` above it, half a
    // turn puts it `w` away along z.
    ExpectAfter(1, {5, 2, 0});
    ExpectAfter(1, {5, 1, -2});
    ellipse.SetEnabled(false);

    const GameObject& load = part.AddChild("load");
    auto& parabola = part.Add<PoleParabola>();
    parabola.isPlay = true;
    parabola.time = 2;
    parabola.g = -2;
    parabola.pointA = PointAt({});
    parabola.pointB = PointAt({2, 0, 0});
    // Halfway through the flight it is halfway across, and as high as a fall of one second under 2
    // is deep: 2 * 1 * 1 / 2 = 1.
    ExpectAfter(1, {1, 1, 0});
    Wait(1.5f);
    EXPECT_FALSE(load.activeSelf());
    Wait(1);
    EXPECT_TRUE(load.activeSelf());
}

TEST_F(MoversTest, TheStagedMoverCrossesInStagesAndComesBack) {
    auto& mover = part.Add<PoleMoveStage>();
    mover.reverseDirection = false;
    mover.time = 4;
    mover.pauseTime = 1;
    mover.start = PointAt({});
    mover.end = PointAt({4, 2, 0});
    mover.SetDirection();
    mover.StartMove();
    // It turns round at the last stop it reached, and that stop is the first stage of the way back.
    ExpectAfter(1.5f, {});
    // These checks fall at 3.5, 5.5 and 7.5 seconds. The end point's height of 2 is not followed.
    for (float x : {2, 2, 0}) ExpectAfter(2, {x, 0, 0});
}

TEST_F(MoversTest, AThrowLiftsItsLoadOnTheWayAndSetsItDownAgain) {
    const GameObject& load = part.AddChild("load");
    auto& thrower = part.Add<TargetCastMove>();
    thrower.Init(1, 0);
    thrower.SetMoveDirection(PointAt({}), PointAt({3, 0, 0}));
    thrower.Move();
    Wait(0.45f);
    EXPECT_NEAR(load.position().y, 1, 0.05f);
    ExpectAfter(2.5f, {3, 0, 0});
    EXPECT_LT(glm::length(load.localPosition()), 0.05f);
}

TEST_F(MoversTest, AFollowerHoldsOneAngle) {
    GameObject& leader = PointAt({1, 2, 3});
    leader.SetEulerAngles({10, 20, 30});
    auto& follower = part.Add<PoleDiBan>();
    follower.followTrans = leader;
    follower.axis = eAxis::z;
    ExpectAfter(0.1f, {1, 2, 3});
    EXPECT_LT(glm::distance(part.eulerAngles(), Vec3(10, 20, 0)), 0.01f);
}

TEST_F(MoversTest, AHangingTargetSlidesHalfWayToItsNeighboursAndSwingsTenDegrees) {
    GameObject& bar = *part.parent();
    // Puts the children in order of x: left, part, right. Each neighbour is 0.4 away, and half of
    // that is the slide of 0.2.
    bar.AddChild("left", {4.6f, 1, 0}).SetSiblingIndex(0);
    bar.AddChild("right", {5.4f, 1, 0});
    GameObject& target = part.AddChild("target");
    auto& control = target.Add<DanglingTargetControl>();
    control.SetTarget({.ismove = true, .isswing = true, .rotateSpeed = 0.2f});
    control.TargetInit();
    control.SetMoveDistance();
    // Frames 50 and 150 are opposite ends of the swing: x = 4.8 goes with +10 degrees, x = 5.2
    // with -10.
    for (auto [frames, side] : {std::pair{50, 1.0f}, {100, -1.0f}}) {
        Frames(frames);
        EXPECT_NEAR(target.position().x, 5 - 0.2f * side, 0.01f);
        EXPECT_NEAR(DeltaAngle(0, target.eulerAngles().z), 10 * side, 0.3f);
    }
}

TEST_F(MoversTest, ASlotPlateSlidesUntilItIsStopped) {
    auto& plate = part.Add<DiBanControl>();
    plate.diban.ismove = true;
    ExpectAfter(1, {2, 0.4f, 0});
    ExpectAfter(1, {5, 1, 0});
    // After two seconds the plate is back at its start; the half second takes it off that point,
    // so the stop comes in mid-course.
    Wait(0.5f);
    plate.StopMove();
    ExpectAfter(1, part.position());
}

}  // namespace
}  // namespace corvenly
