/*
 * The game manager has to be under `root` before this runs, because the finished camera is stored
 * in it; weapon-layer objects stay out of this view.
 */
#include "content/weapons/SceneCamera.h"

#include "content/weapons/RigLayout.h"
#include "core/state/GameManager.h"
#include "engine/render/Camera.h"

namespace corvenly {

void BuildSceneCamera(GameObject& root) {
    GameObject& object = root.AddChild("SceneCamera", GameManager::kMenuView);
    object.SetLocalEulerAngles({0, 180, 0});
    object.SetTag("MainCamera");
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = kRangeFov;
    camera.cullingMask = ~MaskOf({kWeaponLayer});
    root.At("GameManager").Need<GameManager>().sceneCamera = camera;
}

}  // namespace corvenly
