#pragma once

namespace corvenly {

class GameObject;

/// Builds the camera that shows the level behind the menu, and hands it to the `GameManager` under `root`.
void BuildSceneCamera(GameObject& root);

}  // namespace corvenly
