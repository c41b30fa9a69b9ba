#include <set>

#include "content/supports/SupportKit.h"
#include "engine/physics3d/Physics.h"
#include "support/RangeTest.h"
#include "targetmode/supports/CarSupports.h"
#include "targetmode/supports/CastSupports.h"
#include "targetmode/supports/DroneSupports.h"
#include "targetmode/supports/RotatingSupports.h"
#include "targetmode/supports/SwingingSupports.h"

namespace corvenly {
namespace {

using enum ECreateType;

class MachinesTest : public RangeTest {
protected:
    template <class Support>
    Support& Build(ECreateType kind, int motion, int slots = 4) {
        auto& support = dynamic_cast<Support&>(BuildLine(kind, motion, 1, slots));
        Frames(2);
        return support;
    }

    /// Leaves line 1 planned at this motion level, but empty.
    void PlanEmptyLine(int motion) {
        // Building a line is what stores its plan, so one is built and then thrown away. The
        // stored actions are cleared and a frame passes before the caller puts its own support
        // there.
        Destroy(BuildLine(只有摇摆支架, motion).object());
        stored().at(1).PoleActionList.clear();
        Frames();
    }

    /// The box round an object's positions during the next seconds.
    Bounds WayOf(const GameObject& object, float seconds) {
        // Starts as a box of no size and grows with a sample every 0.1 s. A turning point between
        // two samples is missed by a little, so callers need a tolerance.
        Bounds way{object.position(), object.position()};
        for (float waited = 0; waited < seconds; waited += 0.1f) {
            Wait(0.1f);
            way = way.Including({object.position(), object.position()});
        }
        return way;
    }

    /// Whether a wheel rolls the way it is carried during the next frames.
    bool RollsAlong(const GameObject& wheel) {
        const float x = wheel.position().x, roll = wheel.eulerAngles().z;
        Frames(3);
        // A wheel carried towards +x must turn clockwise, which lowers its z angle: +0.1 times -5
        // is negative, so it rolls. A wheel that stands still gives 0 and fails. DeltaAngle keeps
        // the step from 359 to 1 degrees at +2.
        return (wheel.position().x - x) * DeltaAngle(roll, wheel.eulerAngles().z) < 0;
    }

    /// For each target of the set, "^" in the air and "." hidden.
    static std::string InTheAir(const ThrowerControl& thrower) {
        std::string marks;
        for (const auto& target : thrower.targetList) marks += target->object().activeSelf() ? '^' : '.';
        return marks;
    }
};

TEST_F(MachinesTest, SingleFormsLeaveOutTheSlotsOfTheirTwin) {
    for (auto [kind, slots] : {std::pair{只有单个摇摆支架, 2},
                               {只有单个圆盘摇摆支架, 3},
                               {只有单个车前后摇摆支架, 2},
                               {只有单个双杆摇摆支架, 4}}) {
        EXPECT_EQ(int(Shown(BuildLine(kind, 0).object()).size()), slots);
        // The line's count must match what is shown, or hidden slots would count as targets still
        // to be cleared.
        EXPECT_EQ(level.targetLineNum.at(0), slots);
    }
}

TEST_F(MachinesTest, DrawsSharedAndOppositeDirectionsAnewOnEveryBuild) {
    std::set<bool> drawn;
    // The pairs must hold in every build, while both directions must turn up over the sixteen. If
    // the draw is even, one direction stays away only once in 2^15 runs.
    for (int build = 0; build < 16; ++build) {
        auto& swing = Build<SwingPoleControl>(只有摇摆支架, 3);
        EXPECT_EQ(swing.madaM1->reverseDirection, swing.madaM2->reverseDirection);
        EXPECT_NE(swing.yuanPan1->reverseDirection, swing.yuanPan2->reverseDirection);
        drawn.insert(swing.madaM1->reverseDirection);
    }
    EXPECT_EQ(drawn.size(), 2u);
}

TEST_F(MachinesTest, EveryTargetStandsWithinTheSplashOfItsPlate) {
    constexpr float kSplash = 0.2f;
    const GameObject& slot = parts::Slot(GameObject::Create("Stand"), {});
    for (GameObject* target : slot.child(0).children()) {
        // Only one target is active at a time, so a single hit in the sphere can only be this one.
        target->SetActive(true);
        EXPECT_EQ(Physics::OverlapSphere(slot.At("plate").position(), kSplash, MaskOf({"Target"})).size(), 1u)
            << target->name();
        target->SetActive(false);
    }
}

TEST_F(MachinesTest, CogsTurnFasterAtLevelThree) {
    // Copied as a number, because the next Build makes a new support on the same line.
    const float speed = Build<DisksRoatePoleControl>(只有左右圆盘旋转支架, 1).A[0]->speed;
    EXPECT_FLOAT_EQ(Build<DisksRoatePoleControl>(只有左右圆盘旋转支架, 3).A[0]->speed, 1.3f * speed);
}

TEST_F(MachinesTest, CrossbarsStayLevelOnTheirTurningDisc) {
    auto& wheel = Build<DiscRoateMultiControl>(只有圆盘多旋转支架, 2);
    Wait(3);
    // Below 0.9 the disc has tilted by more than 25 degrees, so the crossbar is level by its own
    // correction and not because nothing has turned yet.
    EXPECT_LT(wheel.yuanPan1->object().up().y, 0.9f);
    EXPECT_NEAR(wheel.poleL1->object().up().y, 1, 1e-3f);
}

TEST_F(MachinesTest, BigWheelShowsThePlannedSlotsAndDrawsTheSlidingOnesAfterEachPause) {
    auto& wheel = Build<RotatePoleControl>(只有旋转支架, 2, 2);
    EXPECT_EQ(Shown(wheel.object()).size(), 2u);
    std::set<int> sliding;
    // The end of each pause draws again which of the two slots slide. Over 24 draws none, one and
    // both must all occur; the set is sorted, so the order in the check is fixed.
    for (int shot = 0; shot < 24; ++shot) {
        for (bool paused : {true, false}) {
            SetPaused(paused);
            Frames();
        }
        sliding.insert(int(std::ranges::count_if(wheel.dibanList, [](auto& slot) { return slot->diban.ismove; })));
    }
    EXPECT_THAT(sliding, ::testing::ElementsAre(0, 1, 2));
}

TEST_F(MachinesTest, WheelsRollTheWayTheirCarDrives) {
    for (ECreateType kind : {只有车支架, 只有多分枝移动支架, 只有车前后摇摆支架, 只有单个车前后摇摆支架}) {
        const GameObject& root = BuildLine(kind, 1).object();
        // Half a cycle is one leg of the drive, so the three rounds see the car going out, back
        // and out again. RollsAlong itself uses three frames a wheel, which adds to the wait.
        const float halfCycle = PoleMove::kSmoothCycle / root.GetInChildren<PoleMove>()->speed / 2;
        for (int leg = 0; leg < 3; ++leg, Wait(halfCycle - 0.3f))
            for (const PoleRotate* part : root.GetAllInChildren<PoleRotate>())
                EXPECT_TRUE(part->name() != "wheel" || RollsAlong(part->object())) << root.name() << leg;
    }
}

TEST_F(MachinesTest, WheelTimerRunsOnThroughAPauseWhoseEndResetsTheWheels) {
    auto& engine = Build<CarPoleControl>(只有车支架, 1);
    SetPaused(true);
    Wait(3);
    // In normal running the tyre's flag is the opposite of the car's. Finding them equal in the
    // pause shows that the timer has gone on and flipped the tyre.
    EXPECT_EQ(engine.tyre[0]->reverseDirection, engine.reverseDirection);
    SetPaused(false);
    Frames();
    EXPECT_NE(engine.tyre[0]->reverseDirection, engine.reverseDirection);
}

TEST_F(MachinesTest, DronesAlwaysHoverAndTravelFromLevelTwo) {
    for (ECreateType kind : {只有无人机支架, 只有无人机十字支架, 只有无人机水平旋转支架, 只有无人机圆盘旋转支架}) {
        for (int motion = 0; motion <= 2; ++motion) {
            const GameObject& root = Build<PoleControl>(kind, motion).object();
            // Divided by the scale, so that one pair of expected heights fits supports of
            // different size.
            const Vec3 way = WayOf(root.child(0), 11).size() / root.localScale();
            // The hover spans 1.6, except for the cross at level 0 with 0.4. Sideways travel
            // appears at level 2 only.
            EXPECT_NEAR(way.y, kind == 只有无人机十字支架 && motion == 0 ? 0.4f : 1.6f, 0.02f) << root.name();
            EXPECT_EQ(way.x > 0.01f, motion == 2) << root.name();
        }
    }
    const GameObject& trio = Build<PoleControl>(只有无人机支架, 0).object();
    // The index wraps round, so all three pairs of drones are compared: 0 with 1, 1 with 2, and 2
    // with 0.
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(std::abs(trio.child(i).position().x - trio.child((i + 1) % 3).position().x), 1);
}

TEST_F(MachinesTest, ThrowerLobsEachTargetToTheOtherCarrierInEveryRest) {
    auto& thrower = Build<MoveCastPoleControl>(只有移动投射支架, 3);
    for (int rest = 0; rest < 3; ++rest) {
        Wait(0.2f);
        std::vector<std::string> seen{InTheAir(thrower)};
        std::array<float, 2> landing{};
        // `nowNum` stays the same for the length of one rest. Each new pattern is noted once, and
        // `landing` is overwritten while a target flies, so it ends as the place where that target
        // was last seen.
        while (thrower.nowNum == rest + 1) {
            if (InTheAir(thrower) != seen.back()) seen.push_back(InTheAir(thrower));
            for (size_t i : {0u, 1u})
                if (seen.back()[i] == '^') landing[i] = thrower.diban[i]->position().x;
            Frames();
        }
        // Drops the moments with nothing in the air, before the first throw and after the last.
        std::erase(seen, "....");
        // Each throw starts before the earlier ones have landed, with at most three targets up at
        // once.
        EXPECT_THAT(seen, ::testing::ElementsAre("^...", "^^..", "^^^.", ".^^.", ".^^^", "..^^", "...^"));
        EXPECT_NEAR(landing[0], thrower.targetEnd->position().x, 0.1f);
        EXPECT_NEAR(landing[1], thrower.targetStart->position().x, 0.1f);
    }
}

TEST_F(MachinesTest, CarriersStepOutAndBackOnRollingWheels) {
    // At level 1 both carriers go the same way, at level 2 in opposite ways.
    for (auto [motion, senseOfB] : {std::pair{1, 1}, {2, -1}}) {
        auto& thrower = Build<MoveCastPoleControl>(只有移动投射支架, motion);
        // Two steps out, two back, then out again. Multiplying by the expected sense makes a right
        // move positive: with -1 for B, a shift of -0.2 gives +0.2.
        for (int sense : {1, 1, -1, -1, 1}) {
            const float a = thrower.A->object().position().x, b = thrower.B->object().position().x;
            Wait(0.1f);
            EXPECT_TRUE(RollsAlong(thrower.luntaiList.front()->object()));
            EXPECT_TRUE(RollsAlong(thrower.luntaiList.back()->object()));
            EXPECT_GT((thrower.A->object().position().x - a) * float(sense), 0);
            EXPECT_GT((thrower.B->object().position().x - b) * float(sense * senseOfB), 0);
            // Runs on to the next step, so that each pass begins with a fresh one.
            for (int step = thrower.nowNum; thrower.nowNum == step;) Frames();
        }
    }
}

TEST_F(MachinesTest, PauseHoldsBackTheNextThrowButLetsAFlightEnd) {
    auto& thrower = Build<MoveCastPoleControl>(只有移动投射支架, 0);
    Wait(1.5f);
    EXPECT_EQ(InTheAir(thrower), "^..");
    SetPaused(true);
    Wait(10);
    // The first target has come down and the second has not left, although ten seconds have
    // passed.
    EXPECT_EQ(InTheAir(thrower), "...");
    SetPaused(false);
    Wait(1.5f);
    EXPECT_EQ(InTheAir(thrower), ".^.");
}

TEST_F(MachinesTest, VerticalThrowersSendTheirTargetsUpAgainAndAgain) {
    // Lambdas rather than pointers to members, which the undefined-behaviour sanitizer of GCC 12 misreads.
    const std::function<void(int)> creates[] = {[this](int line) { level.VerticalCastPoleCreate(line); },
                                                [this](int line) { level.MoveVerticalCastPoleCreate(line); }};
    for (const auto& create : creates) {
        PlanEmptyLine(1);
        create(1);
        const GameObject& thrown = dynamic_cast<ThrowerControl&>(supportOn(1)).targetList.at(0)->object();
        int flights = 0;
        for (bool shown = false; supportOn(1).object().Need<ThrowerControl>().nowTime < 12; Frames()) {
            // `exchange` gives the old state and stores the new one, so a flight is counted in the
            // frame where the target goes from shown to hidden.
            flights += std::exchange(shown, thrown.activeSelf()) && !shown;
            // While it shows, the target must be well above its line, so it may never be seen
            // resting in the thrower.
            ASSERT_TRUE(!shown || thrown.position().y > kLineAnchors[0].y + 0.5f);
        }
        EXPECT_GE(flights, 2);
        EXPECT_GT(WayOf(thrown, 8).size().y, 1.3f);
    }
}

TEST_F(MachinesTest, EjectorHidesItsSlotBetweenShotsAndDrivesItsCarriersApartAtLevelThree) {
    // Registers a small model of its own. The two cars are added first because the checks below
    // reach them as children 0 and 1, and the ejector moves between A and B, one unit up.
    RegisterTemplate(ModelPath("ejector"), [](GameObject& root) {
        auto& support = root.Add<MoveEjectorPoleControl>();
        for (const char* name : {"LeftCar", "RightCar"}) root.AddChild(name).Add<PoleRun>().pingPongTime = 100;
        auto& ejector = root.AddChild("Ejector").Add<PoleTweenMove>();
        ejector.A = root.AddChild("A");
        ejector.B = root.AddChild("B", kUp);
        parts::Slot(ejector.object(), {});
        support.ejectors.push_back(ejector);
    });
    PlanEmptyLine(3);
    PoleControl& support = level.CreatePole(1, "ejector");
    support.Init();
    EXPECT_NE(support.object().child(0).Need<PoleRun>().reverseDirection,
              support.object().child(1).Need<PoleRun>().reverseDirection);
    Wait(1.5f);
    // Looks at 1.5, 2.5 and 3.5 s after the start: out, hidden, and out again.
    for (bool shown : {true, false, true}) {
        EXPECT_EQ(support.diban.at(0)->activeSelf(), shown);
        Wait(1);
    }
}

}  // namespace
}  // namespace corvenly
