/*
 * Keeps scenes by build index and replaces the active one in two steps. LoadSceneHeld only records
 * a pending load, and ApplySceneLoad carries it out once it is allowed. The pending state is
 * shared with the SceneLoad given to the caller, which is how permission and progress pass between
 * them.
 */
#include "engine/scene/Scenes.h"

#include <fmt/core.h>

#include <map>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace corvenly {

struct SceneLoad::State {
    int buildIndex;
    int64_t startFrame;
    bool allowed = false;
    bool finished = false;
};

namespace {

struct Scenes {
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    std::map<int, Entry> byIndex;
    std::shared_ptr<SceneLoad::State> load;
    int active = -1;
};

}  // namespace

void RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    Service<Scenes>().byIndex[buildIndex] = {std::move(name), std::move(builder)};
}

bool SceneExists(int buildIndex) {
    return Service<Scenes>().byIndex.contains(buildIndex);
}

int ActiveSceneIndex() {
    return Service<Scenes>().active;
}

void AddScene(const SceneBuilder& builder) {
    World& world = World::Current();
    GameObject& holder = world.CreateHeld("Scene", nullptr);
    builder(holder);
    world.ReleaseChildren(holder);
}

SceneLoad LoadSceneHeld(int buildIndex) {
    // Thrown before anything changes, so a wrong index leaves a pending load in place.
    if (!SceneExists(buildIndex)) throw std::out_of_range(fmt::format("there is no scene {}", buildIndex));
    Scenes& scenes = Service<Scenes>();
    // The overtaken load reads as done, so code polling it does not wait forever; allowing it
    // later has no effect.
    if (scenes.load) scenes.load->finished = true;
    scenes.load = std::make_shared<SceneLoad::State>(SceneLoad::State{buildIndex, Time::frame()});
    return SceneLoad(scenes.load);
}

void LoadScene(int buildIndex) {
    LoadSceneHeld(buildIndex).AllowActivation();
}

void LoadScene(std::string_view name) {
    // Walks in index order, so of two scenes with one name the lower index is loaded.
    for (const auto& [index, entry] : Service<Scenes>().byIndex)
        if (entry.name == name) return LoadScene(index);
    throw std::out_of_range(fmt::format("there is no scene {}", name));
}

float SceneLoad::progress() const {
    if (state_->finished) return 1;
    return Time::frame() > state_->startFrame ? 0.9f : 0;
}

void SceneLoad::AllowActivation() const {
    state_->allowed = true;
}

void ApplySceneLoad() {
    Scenes& scenes = Service<Scenes>();
    if (!scenes.load || !scenes.load->allowed) return;
    // Taken out before any scene code runs, so a load requested while building stays pending for
    // the next call.
    const auto load = std::exchange(scenes.load, nullptr);
    load->finished = true;
    scenes.active = load->buildIndex;
    World::Current().DestroyRoots(false);
    AddScene(scenes.byIndex.at(load->buildIndex).builder);
}

}  // namespace corvenly
