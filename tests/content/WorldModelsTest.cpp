/*
 * Checks the weapon models against the packaged weapon table, and the environments as loaded
 * scenes. Row i of the table belongs to weapon i, and the row's name decides which muzzle distance
 * is expected. The environment test runs once per scene number: it loads the scene, looks for the
 * objects the animals need, then turns a camera through three headings to probe the floor and
 * measure the drawing cost.
 */
#include "content/environments/Environments.h"
#include "content/models/WeaponModels.h"
#include "engine/physics3d/Physics.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "framework/data/GameTables.h"
#include "support/EngineTest.h"
#include "targetmode/eastereggs/AnimalController.h"

namespace corvenly {
namespace {

TEST(WeaponModelsTest, EachIsLightHasItsTypesLengthAndAClearLineOfSight) {
    const std::map<std::string, float> reachOf{{"Pistol", 0.35f}, {"smg", 0.45f}, {"shotgun", 0.61f}, {"sr", 0.8f}};
    const auto& rows = PackagedTables().list_WeaponData;
    ASSERT_EQ(rows.size(), size_t(models::kWeaponKinds));
    for (int i = 0; i < models::kWeaponKinds; ++i) {
        const std::string& name = rows[i].Name;
        SCOPED_TRACE(name);
        const models::WeaponModel& gun = models::Weapon(i);
        EXPECT_LE(gun.whole->triangleCount(), 1500);
        EXPECT_GT(gun.action->triangleCount(), 0);
        // Dropping the last character leaves the type: "smg1" becomes "smg", which expects a
        // muzzle at 0.45. A name of unknown type makes at() throw.
        EXPECT_NEAR(gun.muzzle.z, reachOf.at(name.substr(0, name.size() - 1)), 0.055f);
        if (name.starts_with("sr")) continue;
        // Finds vertices above the sight and within 0.01 of the middle plane, where they would
        // cover the aim.
        const auto inTheWay = [&](const Vertex& v) {
            return std::abs(v.position.x) < 0.01f && v.position.y > gun.sight.y;
        };
        EXPECT_TRUE(std::ranges::none_of(gun.whole->vertices(), inTheWay));
    }
}

class EnvironmentTest : public EngineTest, public ::testing::WithParamInterface<int> {};

TEST_P(EnvironmentTest, HasAFloorAndTheAnimalsRunAndKeepsToItsBudget) {
    RegisterEnvironments();
    LoadScene(GetParam());
    Wait(0.5f);
    for (const char* name : {AnimalController::kSite, AnimalController::kGoal, AnimalController::kHerd})
        EXPECT_TRUE(FindObject(name)) << name;

    GameObject& eye = GameObject::Create("Eye");
    eye.Add<Camera>().fieldOfView = 50;
    eye.SetPosition({0.84f, 2.4f, 18});
    for (float yaw : {150, 180, 210}) {
        eye.SetEulerAngles({4, yaw, 0});
        const auto hit = Physics::Raycast(eye.position(), eye.forward(), 40);
        // The ray looks 4 degrees down from 2.4, so a floor at height zero is met after about 34
        // units, within the 40 allowed.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->tag(), "Floor");
        const Screenshot shot = TakeScreenshot();
        EXPECT_LE(shot.drawCalls, 25);
        EXPECT_LE(shot.triangles, 12000);
    }
}

// Range leaves out its end, hence the + 1 to include the last scene.
INSTANTIATE_TEST_SUITE_P(All, EnvironmentTest, ::testing::Range(1, kEnvironmentCount + 1));

}  // namespace
}  // namespace corvenly
