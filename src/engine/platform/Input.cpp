/*
 * Turns input events, which arrive at any moment, into a picture that stays fixed for a whole
 * frame. The Feed functions only collect into the fed half of one shared state; `BeginFrame` moves
 * that into the frame's half, which the queries read. Pointer button changes queue up and are
 * handed out one per frame, while keys and text are taken over all at once.
 */
#include "engine/platform/Input.h"

#include <deque>
#include <set>

#include "engine/scene/Service.h"

namespace corvenly::Input {
namespace {

struct PointerEvent {
    Vec2 position;
    bool down;
    bool cancelled;
};

struct State {
    PointerEvent fed{};
    std::deque<PointerEvent> buttonChanges;
    std::set<Key> fedHeldKeys;
    std::set<Key> fedPresses;
    std::string fedText;

    PointerEvent now{};
    bool wasDown = false;
    Vec2 delta{};
    std::set<Key> heldKeys;
    std::set<Key> pressedKeys;
    std::string text;
    std::optional<Vec2> typingPlace;
};

State& state() {
    return Service<State>();
}

// The range runs from 32 up to but not including 128: 'V' (86) counts, while Enter (13), Backspace
// (8) and the arrows do not and so still reach the game during typing.
bool WritesCharacter(Key key) {
    return key >= Key::Space && key < Key::Left;
}

float KeyAxis(Key less, char lessLetter, Key more, char moreLetter) {
    return float(KeyHeld(more) || KeyHeld(Key(moreLetter))) - float(KeyHeld(less) || KeyHeld(Key(lessLetter)));
}

}  // namespace

// clang-format off
Vec2 pointer() { return state().now.position; }
Vec2 pointerDelta() { return state().delta; }
bool pointerHeld() { return state().now.down; }
bool pointerPressed() { return state().now.down && !state().wasDown; }
bool pointerReleased() { return !state().now.down && state().wasDown; }
bool pointerCancelled() { return state().now.cancelled; }
bool KeyHeld(Key key) { return state().heldKeys.contains(key); }
bool KeyPressed(Key key) { return state().pressedKeys.contains(key); }
const std::string& typedText() { return state().text; }
void TakeTyping(Vec2 corner) { state().typingPlace = corner; }
std::optional<Vec2> typingPlace() { return state().typingPlace; }
// clang-format on

float Axis(std::string_view name) {
    constexpr float kPerPixel = 0.1f;
    if (name == "Mouse X") return pointerDelta().x * kPerPixel;
    if (name == "Mouse Y") return pointerDelta().y * kPerPixel;
    if (name == "Horizontal") return KeyAxis(Key::Left, 'A', Key::Right, 'D');
    if (name == "Vertical") return KeyAxis(Key::Down, 'S', Key::Up, 'W');
    throw std::invalid_argument("there is no input axis " + std::string(name));
}

void FeedMove(Vec2 position) {
    state().fed.position = position;
}

void FeedButton(bool down) {
    State& s = state();
    // Only a real change is queued, with the position at that moment; feeding the same state again
    // adds nothing.
    if (std::exchange(s.fed.down, down) != down) s.buttonChanges.push_back(s.fed);
}

void FeedCancel() {
    State& s = state();
    if (std::exchange(s.fed.down, false)) s.buttonChanges.push_back({s.fed.position, false, true});
}

void FeedKey(Key key, bool down) {
    if (down) {
        if (key == Key::Backspace) FeedText("\b");
        state().fedHeldKeys.insert(key);
        state().fedPresses.insert(key);
    } else {
        state().fedHeldKeys.erase(key);
    }
}

void FeedText(std::string_view text) {
    state().fedText += text;
}

void BeginFrame() {
    State& s = state();
    const PointerEvent before = s.now;
    // A press and release fed between two frames show as down in the first and up in the second,
    // each at its own position. Plain moves show only once the queue is empty.
    s.now = s.buttonChanges.empty() ? s.fed : s.buttonChanges.front();
    if (!s.buttonChanges.empty()) s.buttonChanges.pop_front();
    s.wasDown = before.down;
    // `pointerPressed` reads `now` and `wasDown`, so both must be set before this line. Without
    // the zero, a touch landing far from the last one would look like a drag.
    s.delta = pointerPressed() ? Vec2(0) : s.now.position - before.position;

    s.pressedKeys = std::exchange(s.fedPresses, {});
    s.heldKeys = s.fedHeldKeys;
    // A key pressed and released between two frames has already left the fed held keys, but still
    // reads as held for this one frame.
    s.heldKeys.insert(s.pressedKeys.begin(), s.pressedKeys.end());
    s.text = std::exchange(s.fedText, {});
    // The place was set during the frame before and is cleared here, so a field that stops calling
    // `TakeTyping` gives the keys back.
    if (std::exchange(s.typingPlace, {})) {
        std::erase_if(s.pressedKeys, WritesCharacter);
        std::erase_if(s.heldKeys, WritesCharacter);
    }
}

}  // namespace corvenly::Input
