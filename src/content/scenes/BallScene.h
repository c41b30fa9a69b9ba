#pragma once

#include "content/scenes/MainScene.h"

namespace corvenly {

/// Adds the ball mode's arena and menus to the main scene.
void BuildBallScene(const MainSceneBase& base);

}  // namespace corvenly
