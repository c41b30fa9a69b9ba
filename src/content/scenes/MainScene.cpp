/*
 * Sets up what all game modes share and then hands over to the builder of the chosen one. A root
 * object that outlives scene loads gets the managers first and the canvas second. Both are passed
 * on as the base to which the mode adds its own content.
 */
#include "content/scenes/MainScene.h"

#include "content/plane/PlaneScene.h"
#include "content/scenes/BallScene.h"
#include "content/scenes/TargetScene.h"
#include "core/state/GameManager.h"
#include "framework/core/AudioManager.h"
#include "framework/core/GameObjectPool.h"
#include "framework/data/DataManager.h"
#include "framework/save/SaveManager.h"
#include "framework/services/DeepLink.h"
#include "framework/services/LogServerManager.h"
#include "framework/services/MaxAdManager.h"
#include "framework/ui/UIManager.h"

namespace corvenly {
namespace {

/// In the order in which they depend on one another.
void BuildManagers(GameObject& root) {
    root.AddChild("SaveManager").Add<SaveManager>();
    root.AddChild("DataManager").Add<DataManager>();
    root.AddChild("GameObjectPool").Add<GameObjectPool>();
    root.AddChild("AudioManager").Add<AudioManager>();
    root.AddChild("LogServerManager").Add<LogServerManager>();
    root.AddChild("UIManager").Add<UIManager>();

    GameObject& game = root.AddChild("GameManager");
    // The two pools are added before the GameManager component, so they are already there as
    // children when it is added.
    game.AddChild("BulletPool");
    game.AddChild("ParticlePool");
    game.Add<GameManager>();

    root.AddChild("MaxAdManager").Add<MaxAdManager>();
    root.AddChild("DeepLink").Add<DeepLink>();
}

}  // namespace

void BuildMainScene(GameObject& scene, GameMode mode) {
    GameObject& root = scene.AddChild("DontDestroy");
    // Set on the root, under which the managers and the canvas are then built.
    root.SurviveLoads();
    BuildManagers(root);
    const MainSceneBase base{root, kit::BuildCanvas(root)};

    // The switch has no default: for a mode without a case, just the managers and the canvas would
    // be built.
    switch (mode) {
        case GameMode::target:
            BuildTargetScene(base);
            break;

        case GameMode::ball:
            BuildBallScene(base);
            break;

        case GameMode::plane:
            BuildPlaneScene(base);
            break;
    }
}

}  // namespace corvenly
