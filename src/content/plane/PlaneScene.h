#pragma once

#include "content/scenes/MainScene.h"

namespace corvenly {

/// Adds the plane mode's stage page and course to the main scene.
void BuildPlaneScene(const MainSceneBase& base);

void RegisterPlanePanels();

}  // namespace corvenly
