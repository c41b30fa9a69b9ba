/*
 * Times copying and destroying a template of many small objects, with one engine frame included in
 * each measured call.
 */
#include "Bench.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Prelude.h"

namespace corvenly::bench {
namespace {

// Empty, so the cost measured is that of having a component, not of anything it does.
class Part : public Component {};

/// 1 + 23 × 13 = 300 objects, each with a component.
void BuildRig(GameObject& root) {
    root.Add<Part>();
    for (int arm = 0; arm < 23; ++arm) {
        GameObject& holder = root.AddChild("holder", kRight * float(arm));
        holder.Add<Part>();
        for (int i = 0; i < 12; ++i) holder.AddChild("part", kUp * float(i)).Add<Part>();
    }
}

/// Making and destroying 100 copies of a 300-object template.
double InstantiateCopies() {
    Engine engine;
    const Template rig("rig", BuildRig);
    return Measure(1, [&] {
        for (int copy = 0; copy < 100; ++copy) Destroy(Instantiate(rig));
        engine.Frame(kFrame);
    });
}

// 150 yardstick steps for the whole call is 1.5 for each copy.
const Case kCase("instantiate", 150, InstantiateCopies);

}  // namespace
}  // namespace corvenly::bench
