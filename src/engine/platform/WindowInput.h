#pragma once

#include <SDL.h>

#include <optional>

#include "engine/platform/Letterbox.h"

namespace corvenly {

/// Feeds a window's mouse, touch, key and text events to `Input`. The left button or the first finger is the pointer;
/// a press on the letterbox's bars is ignored.
class WindowInput {
public:
    /// `windowPoints` is the window's size in the units of mouse events.
    void Handle(const SDL_Event& event, const Letterbox& letterbox, Vec2 windowPoints);
    /// For when the window goes away under a held pointer and its release will never arrive.
    void CancelPointer();

private:
    bool Press(Vec2 screen);
    void ReleasePointer();
    void HandleFinger(const SDL_TouchFingerEvent& event, const Letterbox& letterbox);

    bool held_ = false;
    std::optional<SDL_FingerID> finger_;
};

}  // namespace corvenly
