/*
 * Drives an engine frame by frame and checks when objects, routines, tweens, scene loads and
 * pointer input take effect. Probes, routines and callbacks append lines to one shared Journal,
 * which a test compares with the sequence it expects. Reading the journal through Notes() also
 * empties it, so each expectation covers only what was noted since the last reading.
 */
#include <gmock/gmock.h>

#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace corvenly {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Journal {
    std::vector<std::string> lines;
};

void Note(std::string line) {
    Service<Journal>().lines.push_back(std::move(line));
}

std::vector<std::string> Notes() {
    return std::exchange(Service<Journal>().lines, {});
}

/// Notes its life, and runs `act` inside the notice named `actIn`.
struct Probe : Component {
    std::string actIn;
    std::function<void()> act;

    void Notice(const std::string& notice) {
        Note(name() + " " + notice);
        // The note is written first, so it stands even when act throws or removes this object.
        // Deactivating brings on a nested "disable" notice, which no test here names in actIn, so
        // act does not run twice.
        if (notice == actIn) act();
    }
    void OnCreate() override { Notice("create"); }
    void OnEnable() override { Notice("enable"); }
    void Start() override { Notice("start"); }
    void FixedUpdate() override { Notice("step"); }
    void Update() override { Notice("frame"); }
    void LateUpdate() override { Notice("late"); }
    void OnDisable() override { Notice("disable"); }
    void OnDestroy() override { Notice("destroy"); }
};

// Both parameters are taken by value because the coroutine outlives the call: a reference to the
// caller's lambda would dangle after the first wait.
Routine After(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
    co_await NextFrame();
    Note("ran on");
}

Routine Chain(const bool* go) {
    Note("begun");
    co_await After(0.5f, [] { Note("inner"); });
    const auto told = [go] { return *go; };
    co_await Until(told);
    Note("told");
    co_await EndOfFrame();
    Note("ended");
}

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << ToText(actual) << " is not " << ToText(expected);
}

using SceneTest = EngineTest;

TEST_F(SceneTest, NoticesComeInHierarchyAndFrameOrder) {
    AddScene([](GameObject& scene) {
        GameObject& a = scene.AddChild("a");
        scene.AddChild("c").SetActive(false);
        scene.At("c").Add<Probe>();
        // b gets its probe before a does, yet a is noticed first: the order follows the hierarchy,
        // not the order of adding.
        a.AddChild("b").Add<Probe>();
        a.Add<Probe>();
    });
    EXPECT_THAT(Notes(), ElementsAre("a create", "a enable", "b create", "b enable"));
    engine.Frame(0.02f);
    EXPECT_THAT(Notes(),
                ElementsAre("a start", "b start", "a step", "b step", "a frame", "b frame", "a late", "b late"));

    const Ref<GameObject> b = FindObject("a/b");
    Destroy(*FindObject("a"));
    EXPECT_TRUE(b);
    // Destroy takes effect at the end of a frame: a and b still get Update and LateUpdate, then
    // both are disabled before either is destroyed. Zero seconds bring no fixed step, hence no
    // "step" lines.
    engine.Frame(0);
    EXPECT_THAT(Notes(), ElementsAre("a frame", "b frame", "a late", "b late", "a disable", "b disable", "a destroy",
                                     "b destroy"));
    GameObject::Create("takes the slot");
    EXPECT_FALSE(b);
    EXPECT_THROW(b->name(), DeadReference);
    EXPECT_EQ(engine.liveObjects(), 2);
}

TEST_F(SceneTest, AnObjectMayRemoveItselfFromInsideAnyNotice) {
    for (const char* notice : {"create", "enable", "start", "step", "frame", "late", "routine", "call", "tween"}) {
        for (const bool destroy : {false, true}) {
            const Ref<GameObject> object = Instantiate(Template("self", [&](GameObject& root) {
                auto& probe = root.Add<Probe>();
                probe.actIn = notice;
                probe.act = [&root, destroy] { destroy ? Destroy(root) : root.SetActive(false); };
            }));
            // For "create" and "enable" act has already run by now; the object can still be
            // reached because Destroy waits for a frame.
            auto& probe = object->Need<Probe>();
            probe.StartRoutine(After(0, [&probe] { probe.Notice("routine"); }));
            probe.CallLater(0, [&probe] { probe.Notice("call"); });
            TweenScale(*object, 2, 0).OnComplete([&probe] { probe.Notice("tween"); });
            Frames(3);
            EXPECT_EQ(bool(object), !destroy) << notice;
            // Notes from the first frames are dropped unjudged, including those of calls and
            // tweens that deactivation leaves running. From here on the object must stay silent.
            Notes();
            Frames(3);
            EXPECT_THAT(Notes(), IsEmpty()) << notice;
        }
    }
}

TEST_F(SceneTest, AnErrorEndsOnlyItsOwnNotice) {
    auto& faulty = GameObject::Create("faulty").Add<Probe>();
    faulty.actIn = "frame";
    // Reaching through an empty reference throws. The same act fails in Update, in a routine and
    // in a tween's completion: three errors in all.
    faulty.act = [] { Ref<GameObject>()->SetActive(true); };
    faulty.StartRoutine(After(0, faulty.act));
    TweenScale(faulty.object(), 2, 0).OnComplete(faulty.act);
    GameObject::Create("sound").Add<Probe>();
    Frames();
    EXPECT_THAT(Notes(), ::testing::IsSupersetOf({"sound frame", "faulty late"}));
    expectedErrors = 3;
}

TEST_F(SceneTest, RoutinesNestAndWaitInScaledTime) {
    bool go = false;
    const RoutineHandle handle = GameObject::Create("host").Add<Component>().StartRoutine(Chain(&go));
    EXPECT_THAT(Notes(), ElementsAre("begun"));
    // At scale zero this second counts nothing towards the half second that After waits for;
    // otherwise "inner" would already stand after the 29 frames.
    Time::SetScale(0);
    Wait(1);
    Time::SetScale(1);
    Frames(29);
    EXPECT_THAT(Notes(), IsEmpty());
    Frames(5);
    EXPECT_THAT(Notes(), ElementsAre("inner", "ran on"));
    go = true;
    // The callback notes the drawing: Until lets go before it and EndOfFrame after it, all within
    // one frame.
    engine.Frame(kFrame, [] { Note("drawn"); });
    EXPECT_THAT(Notes(), ElementsAre("told", "drawn", "ended"));
    EXPECT_FALSE(handle.running());
}

TEST_F(SceneTest, DeactivationStopsRoutinesButNotDelayedCallsOrTweens) {
    auto& host = GameObject::Create("parent").AddChild("host").Add<Component>();
    host.StartRoutine(After(1, [] { Note("routine"); }));
    host.CallLater(1, [] { Note("call"); });
    host.CallLater(1, [] { Note("cancelled"); }).Stop();
    host.CallLater(3, [] { Note("too late"); });
    TweenMoveX(host.object(), 1, 1).OnComplete([] { Note("tween"); });
    // Off and on again: the routine is stopped and does not resume. The call and the tween, due
    // after 1 second, come before the destruction at 2, while the call due at 3 goes with its
    // object.
    host.object().parent()->SetActive(false);
    host.object().parent()->SetActive(true);
    Destroy(host.object(), 2);
    Wait(4);
    EXPECT_THAT(Notes(), ElementsAre("call", "tween"));
}

TEST_F(SceneTest, TransformsFollowTheConventionsOfSpace) {
    GameObject& parent = GameObject::Create("parent");
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(2);
    ExpectNear(parent.forward(), kRight);
    ExpectNear(Euler(90, 0, 0) * kForward, -kUp);
    ExpectNear(EulerAngles(Euler(-10, 200, 30)), {350, 200, 30});
    // Pitched straight down, yaw and roll turn about the same axis; the whole turn is given as
    // yaw, with roll 0.
    ExpectNear(EulerAngles(Euler(90, 40, 0)), {90, 40, 0});
    ExpectNear(LookRotation({1, 2, 3}) * kForward, Normalized(Vec3(1, 2, 3)));

    GameObject& child = parent.AddChild("child", {0, 0, 1});
    ExpectNear(child.position(), {2, 0, 0});
    child.SetParent(nullptr);
    ExpectNear(child.position(), {2, 0, 0});
    ExpectNear(child.localScale(), Vec3(2));

    // A scale of zero has no inverse, so the child cannot keep its place and falls to the parent's
    // origin. The quaternion of zeros has to act as no rotation.
    parent.SetLocalScale(0);
    child.SetParent(&parent);
    child.SetRotation(Quat(0, 0, 0, 0));
    ExpectNear(child.position(), {0, 0, 0});
    ExpectNear(child.forward(), kForward);
}

TEST_F(SceneTest, CopiesAreWiredToTheirOwnParts) {
    struct Cell : Component {
        Ref<GameObject> label;
    };
    RegisterTemplate("Prefabs/Cell", [](GameObject& root) { root.Add<Cell>().label = root.AddChild("label"); });
    GameObject& widget = GameObject::Create("list").AddChild(LoadTemplate("prefabs/cell"));
    widget.SetActive(false);
    GameObject& copy = Instantiate(widget, widget.parent());
    EXPECT_EQ(copy.Need<Cell>().label->path(), "list/Cell(Clone)/label");
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_FALSE(LoadTemplate("Prefabs/None"));
}

TEST_F(SceneTest, TheLaterOfTwoHeldLoadsStands) {
    for (int i : {1, 2, 3}) RegisterScene(i, "", [i](GameObject& scene) { scene.AddChild(std::to_string(i)); });
    GameObject::Create("keeper").SurviveLoads();
    LoadScene(1);
    Frames();
    const SceneLoad earlier = LoadSceneHeld(2);
    const SceneLoad later = LoadSceneHeld(3);
    // Letting the earlier load go changes nothing while a later one is held: scene 1 stays until
    // scene 3 may activate, and nothing of scene 2 is left.
    earlier.AllowActivation();
    Frames(2);
    EXPECT_TRUE(FindObject("1"));
    EXPECT_EQ(later.progress(), 0.9f);
    later.AllowActivation();
    Frames();
    EXPECT_TRUE(FindObject("3") && FindObject("keeper"));
    EXPECT_EQ(engine.liveObjects(), 2);
}

TEST_F(SceneTest, AClickWithinOneFrameIsStillAPressAndThenARelease) {
    Input::FeedMove({10, 20});
    Input::FeedButton(true);
    Input::FeedMove({15, 20});
    // Press and release arrive before a single frame, so the release and the move ahead of it wait
    // for the next one, whose delta is 15 - 10 = 5.
    Input::FeedButton(false);
    Frames();
    EXPECT_TRUE(Input::pointerPressed());
    EXPECT_EQ(Input::pointerDelta(), Vec2(0));
    Frames();
    EXPECT_TRUE(Input::pointerReleased());
    EXPECT_EQ(Input::pointerDelta(), Vec2(5, 0));
}

using TweenTest = EngineTest;

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCompletesOnce) {
    GameObject& box = GameObject::Create("box");
    TweenMoveX(box, 12, 1).SetDelay(1).OnComplete([] { Note("first"); }).OnComplete([] { Note("second"); });
    Wait(0.5f);
    box.SetPosition({4, 1, 0});
    Wait(1);
    // Half a second into the tween, which starts from the 4 set during the delay, the default
    // easing has covered three quarters: 4 + 0.75 * 8 = 10.
    ExpectNear(box.position(), {10, 1, 0});
    Wait(2);
    EXPECT_EQ(box.position(), Vec3(12, 1, 0));
    EXPECT_THAT(Notes(), ElementsAre("second"));
}

TEST_F(TweenTest, LoopsRestartsAndDies) {
    GameObject& box = GameObject::Create("box");
    Time::SetScale(0);
    TweenLocalMoveY(box, 4, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).Unscaled();
    const Tween kept = TweenScale(box, 3, 1).Keep().Unscaled();
    TweenLocalMoveX(box, 9, 1).OnComplete([] { Note("completed"); });
    Wait(1.25f);
    // The yoyo is a quarter of the way back, 4 - 0.25 * 4 = 3, while the tween in scaled time has
    // not moved x.
    ExpectNear(box.position(), {0, 3, 0});
    kept.Restart();
    EXPECT_EQ(box.localScale(), Vec3(1));

    // Killing leaves the values where they are and skips the completion, even once scaled time
    // runs again.
    KillTweens(box);
    Time::SetScale(1);
    Wait(2);
    ExpectNear(box.position(), {0, 3, 0});
    EXPECT_THAT(Notes(), IsEmpty());
}

TEST_F(TweenTest, TurnsTheShortOrTheFullWayAndShakesBackToRest) {
    GameObject& shortWay = GameObject::Create("short");
    GameObject& fullWay = GameObject::Create("full");
    TweenLocalRotate(shortWay, {0, 0, 340}, 1).SetEase(Ease::Linear);
    TweenLocalRotate(fullWay, {0, 0, 500}, 1, Turn::Full).SetEase(Ease::Linear);
    TweenShake(fullWay, 1, 5);
    Wait(0.5f);
    // The short way to 340 is a turn of -20, half of which reads as 350; the full way gives 500 /
    // 2 = 250.
    ExpectNear(shortWay.eulerAngles(), {0, 0, 350});
    ExpectNear(fullWay.eulerAngles(), {0, 0, 250});
    EXPECT_GT(glm::length(fullWay.position()), 1);
    Wait(1);
    EXPECT_EQ(fullWay.position(), Vec3(0));
}

}  // namespace
}  // namespace corvenly
