/*
 * Collects the particle systems once at the start, then checks them at every update and
 * deactivates the object when none is left running.
 */
#include "framework/core/RecyclePool.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace corvenly {

void RecyclePool::Start() {
    for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>()) particleSystems.push_back(system);
}

void RecyclePool::Update() {
    // A null reference counts as stopped. With no systems at all the test is true, so the object
    // goes inactive at its first update.
    if (std::ranges::all_of(particleSystems, [](const auto& system) { return !system || system->stopped(); }))
        object().SetActive(false);
}

}  // namespace corvenly
