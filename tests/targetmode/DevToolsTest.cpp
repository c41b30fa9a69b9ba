/*
 * Tries out the developer tools and the loose scene props. DeveloperToolsTest starts the whole
 * game, adds one tool to it and drives that by key presses or direct calls. PropsTest needs only
 * the engine: it builds small scenes under one root object, feeds input and compares the positions
 * and angles reached after a set time.
 */
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "targetmode/devtools/CameraProps.h"
#include "targetmode/devtools/DeveloperTools.h"
#include "targetmode/devtools/FiringProps.h"
#include "targetmode/devtools/SceneProps.h"
#include "targetmode/eastereggs/EasterEggs.h"
#include "targetmode/levels/TargetManager.h"

namespace corvenly {
namespace {

class DeveloperToolsTest : public GameTest {
protected:
    template <class Tool>
    Tool& StartWith() {
        Start();
        driver->Wait(1);
        return GameObject::Create("Tool").Add<Tool>();
    }
    // Casts the character straight to a Key, so it suits only keys whose value is their character
    // code. The two frames let the tool react before the test looks.
    void Press(char key) {
        driver->Press(Key(key));
        driver->Frames(2);
    }
};

TEST_F(DeveloperToolsTest, KeysBuildLevelsForgetLayoutsMakeBatsAndScaleTime) {
    auto& keys = StartWith<TestStart>();
    keys.type = ECreateType::混合生成;
    keys.level = 7;
    Press('E');
    EXPECT_TRUE(save().SaveLevelDic.contains(7));
    Press('C');
    EXPECT_TRUE(save().SaveLevelDic.empty());
    keys.level = -1;
    // The layouts were just emptied, so finding level 7 again shows that V stored it, although
    // `level` is now -1.
    Press('V');
    EXPECT_TRUE(save().SaveLevelDic.contains(7));
    Press('B');
    EXPECT_EQ(FindComponents<BatController>().size(), 3u);

    // Shift is fed by hand because it has to stay down across several presses.
    Input::FeedKey(Key::RightShift, true);
    for (char key : {'=', '=', '=', '-'}) Press(key);
    // Each press multiplies or divides by 1.1: three up and one down give 1.1 * 1.1 = 1.21, where
    // steps of 0.1 would give 1.2.
    EXPECT_NEAR(Time::scale(), 1.21f, 1e-4f);
    Input::FeedKey(Key::RightShift, false);
    // Without Shift the same key puts the scale back to exactly 1.
    Press('=');
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(DeveloperToolsTest, GrantsMoneyAndEveryTrophyButNoMore) {
    auto& grants = StartWith<TestManager>();
    const int before = save().money();
    grants.AddMoney();
    EXPECT_EQ(save().money(), before + 10000);
    // One call more than there are trophies: the counter must stop at 12, with index 11 the last
    // one granted.
    for (int call = 0; call < 13; ++call) grants.GetTrophy();
    EXPECT_EQ(grants.i, 12);
    EXPECT_TRUE(save().List_TrophyGet[11]);
}

TEST_F(DeveloperToolsTest, TheTestGunsShotLastsFiveSeconds) {
    auto& gun = StartWith<BUlletscr>();
    gun.Prefabs = Template("Shot", [](GameObject&) {});
    gun.parent = gun.posin = gun.object();
    Press('W');
    // Together with the two frames in Press, the waits look just before and just after the five
    // seconds. The reference turns false once the shot is destroyed.
    driver->Wait(4.8f);
    EXPECT_TRUE(gun.bullet);
    driver->Wait(0.4f);
    EXPECT_FALSE(gun.bullet);
}

class PropsTest : public EngineTest {
protected:
    GameObject& Thing(Vec3 position) { return root.AddChild("Thing", position); }
    GameObject& Ball(Vec3 position) {
        GameObject& ball = Thing(position);
        ball.Add<SphereCollider>(0.2f);
        ball.Add<Rigidbody>();
        return ball;
    }

    GameObject& root = GameObject::Create("Root");
};

// Both balls fall onto a box, but only the first box is on the stop layer. At 1 s the landed ball
// has stopped and still shows, and by 1.5 s it is hidden, so it must land within the first half
// second.
TEST_F(PropsTest, AProjectileHidesASecondAfterMeetingTheGroundAndNothingElse) {
    Thing({}).Add<BoxCollider>().object().SetLayer(BullentControl::kStopLayer);
    Thing({5, 0, 0}).Add<BoxCollider>();
    auto& landed = Ball({0, 1, 0}).Add<BullentControl>();
    auto& other = Ball({5, 1, 0}).Add<BullentControl>();
    Wait(1);
    EXPECT_FALSE(landed.isMove);
    EXPECT_TRUE(landed.running());
    Wait(0.5f);
    EXPECT_FALSE(landed.running());
    EXPECT_TRUE(other.running());
}

TEST_F(PropsTest, TheHomingBallEndsOnItsTarget) {
    Thing({6, 0, 9}).Add<BoxCollider>().object().SetTag("Target");
    // Held as a Ref, since the ball is destroyed during the test and a plain reference would
    // dangle.
    const Ref<GameObject> ball = Ball({});
    ball->Need<Rigidbody>().mass = 100;
    ball->Add<SphereScript>();
    Wait(1);
    EXPECT_FALSE(ball);
}

TEST_F(PropsTest, TheTrajectoryDropsFasterWithEachStepUntilItIsLongEnough) {
    auto& preview = Thing({}).Add<Parabola>();
    preview.maxLength = 0.5f;
    const std::vector<Vec3> points = preview.Points();
    // Three steps reach 0.6 forward, the first distance past the limit of 0.5, and the starting
    // point makes four.
    ASSERT_EQ(points.size(), 4u);
    EXPECT_NEAR(glm::distance(points[3], Vec3(0, -0.078f, 0.6f)), 0, 1e-5f);
}

TEST_F(PropsTest, TheWalkingCameraTurnsWithADragAndStaysLevel) {
    GameObject& walker = Thing({}).Add<PlayerControl>().object();
    Input::FeedButton(true);
    // A frame has to pass between the button and the move, so that the drag has a position to
    // start from.
    engine.Frame(0.02f);
    Input::FeedMove(Input::pointer() + Vec2(900, 300));
    engine.Frame(0.02f);
    Input::FeedKey(Key::Up, true);
    Input::FeedKey(Key::LeftShift, true);
    Wait(1);
    // The drag turns a tenth of a degree per unit: 300 gives a pitch of -30, read as 330, and 900
    // gives a quarter turn, so walking leads along +x. Height stays 0 despite the pitch.
    EXPECT_NEAR(walker.eulerAngles().x, 330, 0.1f);
    EXPECT_NEAR(glm::distance(walker.position(), Vec3(3, 0, 0)), 0, 0.1f);
}

TEST_F(PropsTest, TheOrbitCameraCirclesItsTarget) {
    GameObject& camera = Thing({0, 0, -5});
    camera.Add<OrbiCamera>().Target = root;
    Input::FeedKey(Key::Right, true);
    Frames(60);
    // Sixty frames make a quarter circle at the same radius of 5, and the camera still faces the
    // origin.
    EXPECT_NEAR(glm::distance(camera.position(), Vec3(5, 0, 0)), 0, 0.01f);
    EXPECT_NEAR(camera.forward().x, -1, 0.01f);
}

TEST_F(PropsTest, OneSpinnerTurnsByTheSecondAndTheOtherByTheFrame) {
    GameObject& timed = Thing({}).Add<Rotate>().object();
    auto& framed = Thing({}).Add<RotatingScript>();
    framed.yRotation = 1;
    // Ten frames of 0.03 s are 0.3 s. The timed spinner makes 30 degrees of it, or 100 a second,
    // while the framed one adds 5 a frame whatever the frame's length.
    for (int frame = 0; frame < 10; ++frame) engine.Frame(0.03f);
    EXPECT_NEAR(timed.eulerAngles().y, 30, 0.01f);
    EXPECT_NEAR(framed.object().eulerAngles().y, 50, 0.01f);
}

TEST_F(PropsTest, ABowStringStretchesToTheCentre) {
    auto& string = Thing({0, 2, 0}).Add<BowstringInfo>();
    string.down = string.object().AddChild("down", kForward);
    auto& bow = root.Add<BowStringControl>();
    bow.obj_center = Thing({3, 0, 1});
    bow.bowstringList = {string};
    Frames();
    // The centre is off to the side of the string and below it, so the string has to both turn and
    // stretch for its lower end to get there.
    EXPECT_NEAR(glm::distance(string.down->position(), bow.obj_center->position()), 0, 1e-3f);
}

TEST_F(PropsTest, EachModelGetsACameraOfItsOwn) {
    auto& studio = root.Add<test>();
    GameObject* models[] = {&Thing({}), &Thing({})};
    studio.textures = {std::make_shared<RenderTexture>(8, 8), std::make_shared<RenderTexture>(8, 8)};
    studio.fun();
    for (int i = 0; i < 2; ++i) {
        // The models began as children of the root. Afterwards each has a parent of its own that
        // carries the camera, and they stand 2 units apart.
        EXPECT_EQ(models[i]->parent()->Need<Camera>().targetTexture, studio.textures[i]);
        EXPECT_EQ(models[i]->position(), Vec3(2 * i, -0.3f, 1.15f));
    }
}

}  // namespace
}  // namespace corvenly
