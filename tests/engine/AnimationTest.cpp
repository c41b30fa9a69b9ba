/*
 * Drives an Animator and a NavAgent on a fresh object per test and reads the outcome from state
 * names, poses, events and positions. States are declared first, then flags or Play choose among
 * them while simulated time passes. The tests fix what happens at the edges: past the end of a
 * state, at the seam of a loop, and when an event hides its own object.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/NavAgent.h"
#include "support/EngineTest.h"

namespace corvenly {
namespace {

class Animation : public EngineTest {
protected:
    GameObject& object = GameObject::Create("Rig");
    Animator& animator = object.Add<Animator>();
};

TEST_F(Animation, FollowsFlagsAndEndsAndHoldsThePosePastTheEnd) {
    animator.AddState("Idle", 1).Loop().When("Aim", true, "Aim");
    animator.AddState("Aim", 0.5f).Move(object, {{0, {0, 0, 0}}, {1, {0, 2, 0}}});
    animator.AddState("Back", 0.5f).Move(object, {{0, {0, 2, 0}}, {1, {0, 0, 0}}}).Then("Idle");
    Wait(1.5f);
    EXPECT_TRUE(animator.IsIn("Idle"));

    animator.SetBool("Aim", true);
    Wait(1);
    // One second in a state of 0.5 gives 2: the time runs on past 1 while the pose stays at its
    // last key.
    EXPECT_NEAR(animator.normalizedTime(), 2, 0.05f);
    EXPECT_EQ(object.localPosition().y, 2);

    // The flag is cleared first, or Idle would lead straight on to Aim once Back has ended.
    animator.SetBool("Aim", false);
    animator.Play("Back", 0.5f);
    EXPECT_TRUE(animator.IsIn("Back"));
    Frames();
    EXPECT_NEAR(object.localPosition().y, 0.9f, 0.02f);
    Wait(0.3f);
    EXPECT_TRUE(animator.IsIn("Idle"));
    EXPECT_EQ(object.localPosition().y, 0);
    EXPECT_THROW(animator.Play("Dance"), std::out_of_range);
}

TEST_F(Animation, SendsEachEventOnceALapAndSkipsThoseBeforeTheStart) {
    std::string heard;
    animator.AddState("Run", 0.5f)
        .Loop()
        .Event(1, [&] { heard += "c"; })
        .Event(0, [&] { heard += "a"; })
        .Event(0.5f, [&] { heard += "b"; });
    Wait(1.1f);
    // 1.1 seconds are 2.2 laps. At the seam the event at 1 comes before the next lap's event at 0,
    // whatever order they were added in.
    EXPECT_EQ(heard, "abcabca");

    heard.clear();
    animator.Play("Run", 0.5f);
    animator.speed = 0;
    Frames(3);
    EXPECT_EQ(heard, "b");
}

TEST_F(Animation, AnEventMayHideTheObjectWhichThenStartsOver) {
    animator.AddState("Stand", 1).When("Run", true, "Die");
    // The event at 0.51 is due just after the one that hides the object, and must not fire any
    // more.
    animator.AddState("Die", 0.1f).Event(0.5f, [&] { object.SetActive(false); }).Event(0.51f, [] { FAIL(); });
    animator.SetBool("Run", true);
    Wait(0.5f);
    object.SetActive(true);
    Wait(0.5f);
    // Still being in Stand shows that the Run flag was reset too, since it would have led to Die.
    EXPECT_TRUE(animator.IsIn("Stand"));
    EXPECT_NEAR(animator.normalizedTime(), 0.5f, 0.01f);
}

TEST_F(Animation, AnAgentWalksLevelToItsGoalAndStopsForAPointOnItself) {
    auto& agent = object.Add<NavAgent>();
    agent.speed = 2;
    agent.SetDestination({-10, 5, 0});
    Wait(1);
    // The goal is 5 high, yet the agent stays on its level and covers 2 units in the second.
    EXPECT_LT(glm::distance(object.position(), Vec3(-2, 0, 0)), 0.05f);
    EXPECT_NEAR(object.forward().x, -1, 1e-3f);

    agent.SetDestination(object.position() + Vec3(0.4f, 0.7f, 0.2f));
    Wait(1);
    EXPECT_FALSE(agent.walking());
    EXPECT_NEAR(object.position().x, -2, 0.05f);
}

}  // namespace
}  // namespace corvenly
