/*
 * Starts a run in a fixed order: packaged tables and config, then the reward bounds, which must be
 * known before the save opens, then the links and content, the caller's hook, and last the scene.
 */
#include "app/Game.h"

#include "app/Wiring.h"
#include "content/Content.h"
#include "engine/scene/Scenes.h"
#include "framework/data/ConfigManager.h"
#include "framework/data/GameTables.h"
#include "framework/save/SaveManager.h"

namespace corvenly {

Game::Game(const GameSettings& settings) : engine_(settings.engine), mode_(settings.mode) {
    PackagedTables();
    ConfigManager::getInstance();
    BoundWaitingRewards();
    SaveManager::Open();

    ProvideSdks(settings.sdk);
    WireFramework();
    WireModes();
    RegisterContent();

    if (settings.beforeScene) settings.beforeScene();
    AddScene([this](GameObject& scene) { BuildMainScene(scene, mode_); });
}

}  // namespace corvenly
