#pragma once

#include "content/theme/Frames.h"
#include "framework/core/NamedEnum.h"

namespace corvenly {

/// Which main scene the game starts with. Nothing switches between them in a run.
NAMED_ENUM(GameMode, target, ball, plane);

/// What every mode's main scene is built on.
struct MainSceneBase {
    GameObject& root;  ///< "DontDestroy": survives environment loads
    kit::CanvasLayers canvas;
};

/// Builds a mode's whole main scene: the managers, the canvas, and the mode's menus and play objects.
void BuildMainScene(GameObject& scene, GameMode mode);

}  // namespace corvenly
