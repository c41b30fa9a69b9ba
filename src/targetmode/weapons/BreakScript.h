#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace corvenly {

/// How hard a thing is blown apart.
struct Blast {
    Vec3 direction;
    float force;
    float radius;
};

/// Breaks the meshes of `go` into `fragments` pieces, about their middle, and hides it.
void Shatter(GameObject& go, int fragments, const Blast& blast);

/// Marks a piece of a pedestal or a pole that a bullet can break off.
class BreakScript : public Component {
public:
    void Explode(GameObject& go, int number);
};

}  // namespace corvenly
