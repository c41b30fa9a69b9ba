#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Math.h"

namespace corvenly {

/// Letters and digits are their upper-case characters: `Key('V')`.
enum class Key : int {
    Backspace = 8,
    Enter = 13,
    Escape = 27,
    Space = ' ',
    Minus = '-',
    Equals = '=',
    Left = 128,
    Right,
    Up,
    Down,
    LeftShift,
    RightShift
};

/// The pointer (the mouse or the first touch) and the keys, as they stand in this frame. Screen pixels.
namespace Input {

Vec2 pointer();
/// The movement since the last frame; zero in the frame of a press.
Vec2 pointerDelta();
bool pointerHeld();
bool pointerPressed();
bool pointerReleased();
/// The release of this frame was not the player's: the window went away under a held pointer.
bool pointerCancelled();

/// While a field takes the typing, keys that write a character read as up, so that a name sets off no shortcut.
bool KeyHeld(Key key);
bool KeyPressed(Key key);
/// UTF-8 text typed in this frame, with '\b' for each backspace.
const std::string& typedText();
/// Called in each frame by the field that takes the typing, with the screen point of its bottom left corner.
void TakeTyping(Vec2 corner);
/// That point, when a field took the typing in this frame.
std::optional<Vec2> typingPlace();
/// "Mouse X" and "Mouse Y" (a tenth of the pointer's movement), "Horizontal" and "Vertical" (arrows or WASD).
float Axis(std::string_view name);

// For the platform. What is fed shows in the next frame; a press and its release never share a frame.
void FeedMove(Vec2 position);
void FeedButton(bool down);
/// Releases the button as `pointerCancelled`.
void FeedCancel();
void FeedKey(Key key, bool down);
void FeedText(std::string_view text);
/// Called by the engine first in each frame.
void BeginFrame();

}  // namespace Input
}  // namespace corvenly
