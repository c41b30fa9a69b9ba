/*
 * Breaks an object by setting up the one shared fracturer and running it; a breakable part does so
 * with a weak push.
 */
#include "targetmode/weapons/BreakScript.h"

#include "engine/fracture/Fracturer.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace corvenly {

// The fracturer keeps its settings between uses, so these fields must be set before Break, or the
// last caller's values would apply.
void Shatter(GameObject& go, int fragments, const Blast& blast) {
    Fracturer& fracturer = Fracturer::Shared();
    fracturer.object().SetPosition(MeshCentroid(go));
    fracturer.breakSelf = false;
    fracturer.pushDirection = Normalized(blast.direction);
    fracturer.force = blast.force;
    fracturer.radius = blast.radius;
    fracturer.fragmentCount = fragments;
    fracturer.Break(go);
}

void BreakScript::Explode(GameObject& go, int number) {
    Log::Info("{}", std::string(40, '!'));
    Shatter(go, number, {.direction = object().forward(), .force = 1, .radius = 0.1f});
}

}  // namespace corvenly
