/*
 * Turns SDL events into calls on `Input`, merging mouse and touch into one pointer. Positions go
 * through the letterbox to screen coordinates first. `held_` and `finger_` track who has the
 * pointer: a press is refused while it is held, and of the fingers only the one that took it moves
 * it.
 */
#include "engine/platform/WindowInput.h"

#include "engine/platform/Input.h"

namespace corvenly {
namespace {

constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},       {SDLK_SPACE, Key::Space},   {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
    {SDLK_MINUS, Key::Minus},         {SDLK_EQUALS, Key::Equals}, {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
};

std::optional<Key> KeyOf(SDL_Keycode code) {
    // Letters take their capital's ASCII code: `SDLK_c` gives 'A' + 2, which is 'C'.
    if (code >= SDLK_a && code <= SDLK_z) return Key('A' + code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return Key(code);
    for (const auto& [named, key] : kNamedKeys)
        if (named == code) return key;
    return std::nullopt;
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.sym);
    // Only a held backspace repeats, as in any text field.
    if (!key || (event.repeat && key != Key::Backspace)) return;
    // A repeat sends a release first, so the press below does not follow another press.
    if (event.repeat) Input::FeedKey(*key, false);
    Input::FeedKey(*key, event.state == SDL_PRESSED);
}

}  // namespace

void WindowInput::Handle(const SDL_Event& event, const Letterbox& letterbox, Vec2 windowPoints) {
    // The half aims at the middle of a point: in a window 100 wide, x = 0 gives 0.005 and x = 99
    // gives 0.995.
    const auto toScreen = [&](int x, int y) { return letterbox.ToScreen((Vec2(x, y) + 0.5f) / windowPoints); };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (!finger_) Input::FeedMove(toScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Press(toScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && !finger_) ReleasePointer();
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger, letterbox);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            Input::FeedText(event.text.text);
            break;
    }
}

void WindowInput::HandleFinger(const SDL_TouchFingerEvent& event, const Letterbox& letterbox) {
    // A trackpad reports fingers too, but it moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    // Finger positions arrive as fractions of the window, so they are not divided by its size.
    const Vec2 screen = letterbox.ToScreen({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) {
        // A refused finger is not remembered, so its later motion and lift match nothing.
        if (Press(screen)) finger_ = event.fingerId;
    } else if (finger_ == event.fingerId) {
        Input::FeedMove(screen);
        if (event.type == SDL_FINGERUP) ReleasePointer();
    }
}

bool WindowInput::Press(Vec2 screen) {
    // Clamping changes only a point outside the screen; one on the edge counts as inside.
    if (held_ || screen != glm::clamp(screen, Vec2(0), Vec2(kScreenWidth, kScreenHeight))) return false;
    // The position goes first, since the button call carries none.
    Input::FeedMove(screen);
    Input::FeedButton(true);
    return held_ = true;
}

void WindowInput::CancelPointer() {
    Input::FeedCancel();
    ReleasePointer();
}

void WindowInput::ReleasePointer() {
    Input::FeedButton(false);
    held_ = false;
    finger_.reset();
}

}  // namespace corvenly
