/*
 * Registers the six environments as scenes and fills a scene when it is built. Every one gets the
 * same floor and animal run, followed by its own scenery, which is designed on first use and then
 * kept.
 */
#include "content/environments/Environments.h"

#include <array>
#include <optional>

#include "content/environments/Scenery.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "framework/data/Records.h"
#include "targetmode/eastereggs/AnimalController.h"

namespace corvenly {

static_assert(kEnvironmentCount == kLevelScenes, "the level table is checked against the environments");

namespace {

using namespace scenery;

struct Environment {
    const char* name;
    void (*design)(Scenery&);
};

// The order is part of the contract: index 0 becomes scene 1, so moving a row renumbers scenes.
constexpr std::array<Environment, kEnvironmentCount> kEnvironments{{
    {"Meadow", Meadow},
    {"Beach", Beach},
    {"Desert", Desert},
    {"Snow", Snow},
    {"Farm", Farm},
    {"Dusk", Dusk},
}};

const Scenery& SceneryOf(int index) {
    static std::array<std::optional<Scenery>, kEnvironmentCount> designed;
    // Emplace creates an empty Scenery in the slot and hands it to the design function. Later
    // calls skip this and return the same object, so random choices made in the design stay the
    // same. The index is not checked and must be 0 to 5.
    if (!designed[index]) kEnvironments[index].design(designed[index].emplace());
    return *designed[index];
}

void AddFloor(GameObject& scene) {
    GameObject& floor = scene.AddChild("Floor");
    floor.SetTag("Floor");
    floor.SetLayer("Ground");
    // Two thick and centred at -1, so its top is at height 0.
    floor.Add<BoxCollider>(Vec3(200, 2, 200), Vec3(0, -1, 0));
}

/// Behind the first line, between two points that the gun cannot turn far enough to see.
void AddAnimalRun(GameObject& scene) {
    const Vec3 middle{kLookout.x, 0, 4}, half{17, 0, 0};
    scene.AddChild(AnimalController::kSite, middle + half).LookAt(middle);
    scene.AddChild(AnimalController::kGoal, middle - half);
    scene.AddChild(AnimalController::kHerd);
}

}  // namespace

void RegisterEnvironments() {
    for (int i = 0; i < kEnvironmentCount; ++i)
        RegisterScene(i + 1, kEnvironments[i].name, [i](GameObject& scene) {
            AddFloor(scene);
            AddAnimalRun(scene);
            SceneryOf(i).Raise(scene.AddChild("Scenery"));
        });
}

}  // namespace corvenly
