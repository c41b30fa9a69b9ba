// What is pressed or dragged on a panel stays with the panel: the scene under it, in every mode, takes none of it.
#include "ballmode/BallLevelTest.h"
#include "driver/bots/PlaneBot.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiQueries.h"
#include "planemode/SpwanSCENE.h"

namespace corvenly {
namespace {

class PanelInput;

/// A panel over a scene that answers the pointer, and what of the scene would move if the panel let a press through.
struct Covered {
    const char* name;
    GameMode mode;
    std::function<void(PanelInput&)> reach;  ///< from a new record to the panel, on top and grown in
    const char* pressOn;                     ///< a widget of the panel; the drag leaves it, so that nothing is clicked
    std::function<std::vector<float>()> scene;
};

class PanelInput : public BallLevelTest, public testing::WithParamInterface<Covered> {
public:
    using BallLevelTest::PlayArmed;
    using GameTest::driver;
};

std::vector<float> Placed(const GameObject& object) {
    const Vec3 position = object.position(), angles = object.eulerAngles();
    return {position.x, position.y, position.z, angles.x, angles.y, angles.z};
}

const Covered kCovered[] = {
    {"FlightCrashPanel", GameMode::plane,
     [](PanelInput& t) {
         t.driver->Tap("btn_Play");
         ASSERT_TRUE(CrashThePlane(*t.driver, 3));
         t.driver->Wait(1);
     },
     "FailPanelFlyPlane/btn_No",
     [] {
         std::vector<float> placed = Placed(Camera::Main()->object());
         for (const float value : Placed(SpwanSCENE::instance->flyPlane->At("Plane_6A"))) placed.push_back(value);
         return placed;
     }},
    {"GalleryFailPanel", GameMode::target,
     [](PanelInput& t) {
         t.driver->Tap("btn_Play");
         t.driver->Wait(1.5f);
         GameManager::Instance().SetBulletNumber(1);
         t.driver->Drag({540, 1400}, {540, 300}, 1.5f);
         ASSERT_TRUE(t.driver->WaitUntil([&t] { return t.driver->topPanel() == "FailPanel"; }, 6));
         t.driver->Wait(0.5f);
     },
     "FailPanel/btn_No",
     [] {
         // The rig turns and tilts as a drag aims; it also sways a little on its own.
         std::vector<float> placed = Placed(*GameManager::Instance().gunObj);
         return std::vector<float>(placed.begin() + 3, placed.end());
     }},
    // The cannon fires where the field is pressed.
    {"CannonHud", GameMode::ball, [](PanelInput& t) { t.PlayArmed(); }, "BattlePanelLittleBoll/btn_Back",
     [] {
         return std::vector<float>{float(GameManager::Instance().BulletNumber()),
                                   float(SpwanLittleBoll_2D::Instance().allExitxiaoqiuDic.size())};
     }},
};

TEST_P(PanelInput, NeverReachesTheSceneUnderIt) {
    const Covered& covered = GetParam();
    Start(covered.mode);
    ASSERT_NO_FATAL_FAILURE(covered.reach(*this));
    const TapPoint press = FindTapPoint(covered.pressOn);
    ASSERT_TRUE(press) << press.problem;
    const std::vector<float> before = covered.scene();
    driver->Drag(press.point, glm::clamp(press.point + Vec2(300, -400), Vec2(0), Vec2(1080, 1920)), 0.5f);
    driver->Frames(5);
    EXPECT_EQ(covered.scene(), before);
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelInput, testing::ValuesIn(kCovered),
                         [](const testing::TestParamInfo<Covered>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvenly
