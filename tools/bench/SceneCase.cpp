/*
 * Measures the engine's own cost per frame, on many separate chains of nested objects that all
 * turn.
 */
#include "Bench.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Prelude.h"

namespace corvenly::bench {
namespace {

class Spinner : public Component {
    void Update() override { object().Rotate(kUp, 90 * Time::delta()); }
};

/// A frame of 2,000 objects, four deep, each turning itself.
double Scene() {
    Engine engine;
    for (int tree = 0; tree < 500; ++tree) {
        GameObject* object = nullptr;
        for (int depth = 0; depth < 4; ++depth) {
            // Hands in the object made last as the parent, so each offset and turn carries down
            // the chain.
            object = &GameObject::Create("spinner", object);
            object->SetLocalPosition(kRight);
            object->Add<Spinner>();
        }
    }
    return Measure(20, [&] { engine.Frame(kFrame); });
}

const Case kCase("scene", 0.7, Scene);

}  // namespace
}  // namespace corvenly::bench
