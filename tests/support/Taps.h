#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/Engine.h"

namespace corvenly {

/// Presses and releases at a screen point of the running engine, one frame each.
inline void TapAt(Vec2 point) {
    Input::FeedMove(point);
    for (bool down : {true, false}) {
        Input::FeedButton(down);
        Engine::Current().Frame(1.0f / 60);
    }
}

}  // namespace corvenly
