#pragma once

#include <functional>

#include "content/scenes/MainScene.h"
#include "engine/scene/Engine.h"
#include "sdk/Sdk.h"

namespace corvenly {

struct GameSettings {
    GameMode mode = GameMode::target;
    EngineSettings engine;
    SdkSettings sdk;
    /// Runs when the record is read and the content registered, before the scene is built.
    std::function<void()> beforeScene;
};

/// One run of the game, ready for its first frame. Throws `StartError` when it cannot start.
class Game {
public:
    explicit Game(const GameSettings& settings);

    Engine& engine() { return engine_; }
    GameMode mode() const { return mode_; }

private:
    Engine engine_;
    GameMode mode_;
};

}  // namespace corvenly
