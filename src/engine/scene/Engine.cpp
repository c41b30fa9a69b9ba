#include "engine/scene/Engine.h"

#include <fmt/core.h>

#include <cstdlib>

#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace corvenly {
namespace {

Engine* current = nullptr;
// Never torn down by the exit handlers: a process that exits in the middle of a frame (a display server that goes
// away ends the program through its error handler) leaves the world to the system, since tearing it down then would
// send destroy notices through a game stopped half way. An engine that ends as it should frees it.
std::unique_ptr<World>& currentWorld = *new std::unique_ptr<World>;

void RunPhysicsSteps(World& world) {
    Clock& clock = world.clock;
    const float frameDelta = clock.delta;
    while (clock.fixedNow + clock.fixedStep <= clock.now + kTimeTolerance) {
        const float step = clock.fixedStep;
        clock.fixedNow += step;
        clock.delta = step;
        world.RunStepHooks();
        world.RunSystems([step](System& system) { system.PhysicsStep(step); });
    }
    clock.delta = frameDelta;
}

}  // namespace

Engine::Engine(EngineSettings settings) : settings_(std::move(settings)) {
    currentWorld = std::make_unique<World>(settings_.seed);
    current = this;
    Log::Open(settings_.dataDir, settings_.verbose);
}

Engine::~Engine() {
    exitHooks_.clear();
    currentWorld.reset();
    Log::Close();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

void Engine::Frame(float seconds, const std::function<void()>& draw) {
    World& world = World::Current();
    Clock& clock = world.clock;
    ++clock.frame;
    clock.unscaledDelta = std::min(kLongestFrame, std::max(0.0f, seconds));
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;

    Guarded("scene load", ApplySceneLoad);
    Input::BeginFrame();
    world.RunSystems(&System::BeginFrame);
    world.RunStarts();
    RunPhysicsSteps(world);
    world.RunFrameHooks();
    world.scheduler.RunDue();
    world.RunSystems(&System::AdvanceTweens);
    world.RunSystems(&System::Animate);
    world.RunLateHooks();
    world.RunSystems(&System::Settle);
    if (draw) {
        world.RunSystems(&System::BeforeDraw);
        Guarded("drawing", draw);
        world.RunSystems(&System::AfterDraw);
    }
    world.scheduler.RunEndOfFrame();
    world.DestroyDoomed();
    Log::Flush();
}

void Engine::NotifyPause(bool paused) {
    World::Current().NotifyPause(paused);
}

void Engine::NotifyFocus(bool focused) {
    World::Current().NotifyFocus(focused);
}

void Engine::NotifyQuit() {
    World::Current().NotifyQuit();
}

void Engine::AtExitMidway(std::function<void()> hook) {
    exitHooks_.push_back(std::move(hook));
    // Exit handlers run in the reverse order of their registration. Registering after the hook's owner has made the
    // libraries it needs ready puts this one before theirs, which tear those libraries down.
    std::atexit(RunExitHooks);
}

void Engine::RunExitHooks() {
    if (!current) return;
    for (const std::function<void()>& hook : std::exchange(current->exitHooks_, {})) {
        try {
            hook();
        } catch (const std::exception& error) {
            Log::Report(fmt::format("An exit hook failed: {}", error.what()));
        }
    }
    // The frame that would have flushed the log never ends.
    Log::Flush();
}

int Engine::liveObjects() const {
    return World::Current().liveObjects;
}

}  // namespace corvenly
