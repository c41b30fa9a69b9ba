#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace corvenly {

class ParticleSystem;

/// Returns a pooled effect to the pool once all its particle systems have stopped.
class RecyclePool : public Component {
private:
    void Start() override;
    void Update() override;

    std::vector<Ref<ParticleSystem>> particleSystems;
};

}  // namespace corvenly
