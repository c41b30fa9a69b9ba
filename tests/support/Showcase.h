#pragma once

#include "engine/scene/GameObject.h"

namespace corvenly {

/// A scene with some of everything the engine draws: lit models, a vase that shatters after half a second, particles,
/// a preview camera, a 2D pile and every widget. Use with `AddScene`.
void BuildShowcase(GameObject& scene);

}  // namespace corvenly
