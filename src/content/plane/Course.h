#pragma once

#include "engine/scene/GameObject.h"

namespace corvenly {

/// Adds the flight's 3D world under `root`: the controller with its templates, the camera, the sky and the first
/// stretch of the canyon. Starting a run hides `stagePage`, and with it the plane that poses behind that page.
void BuildCourse(GameObject& root, GameObject& stagePage);

}  // namespace corvenly
