/*
 * Plays the game by feeding it pointer and key input and running frames in which it can act on
 * them. Time is counted in frames of kFrame, and all of them pass through Frames, where runFrame
 * can take over. Taps and drags are built from Down, Move and Up.
 */
#include "driver/Driver.h"

#include "engine/scene/Service.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "framework/save/SaveFile.h"
#include "framework/ui/UIManager.h"

namespace corvenly {

// The complement gives the driver a seed other than the game's that still repeats with it.
Driver::Driver(const GameSettings& settings) : game_(settings), random_(~settings.engine.seed) {
    Frames();
}

Driver::~Driver() {
    if (!quit_) Quit();
}

bool Driver::Quit() {
    // Set first, so that the destructor does not quit a second time.
    quit_ = true;
    game_.engine().NotifyQuit();
    return !Service<SaveFile>().unsaved();
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) runFrame ? runFrame() : game_.engine().Frame(kFrame);
}

void Driver::Wait(float seconds) {
    Frames(int(std::lround(seconds / kFrame)));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // Tested before each frame and once after the last: 0.05 seconds allow three frames and four
    // tests.
    for (auto left = std::lround(seconds / kFrame); !condition(); --left) {
        if (left <= 0) return false;
        Frames();
    }
    return true;
}

void Driver::Down(Vec2 point) {
    Input::FeedMove(point);
    Input::FeedButton(true);
    Frames();
}

void Driver::Move(Vec2 point) {
    Input::FeedMove(point);
    Frames();
}

void Driver::Up() {
    Input::FeedButton(false);
    Frames();
}

void Driver::Press(Key key) {
    Input::FeedKey(key, true);
    Frames();
    // No frame follows the release, so the game meets it in the next one run.
    Input::FeedKey(key, false);
}

void Driver::Tap(Vec2 point) {
    if (Input::pointerHeld()) Up();
    Down(point);
    Up();
}

void Driver::Tap(std::string_view name) {
    const TapPoint found = FindTapPoint(name);
    if (!found) throw DriverError(fmt::format("cannot tap {}: {}", name, found.problem));
    Tap(found.point);
}

bool Driver::CanTap(std::string_view name) const {
    return bool(FindTapPoint(name));
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    // At least one step, so that even the shortest drag reaches its end before the release.
    const int steps = std::max(1, int(seconds / kFrame));
    Down(from);
    for (int step = 1; step <= steps; ++step) Move(Lerp(from, to, float(step) / float(steps)));
    Up();
}

std::string Driver::topPanel() const {
    const std::string name = UIManager::Instance().GetTopPanel();
    // Without the suffix, find gives npos and the name stays whole.
    return name.substr(0, name.find("(Clone)"));
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> texts;
    for (const Text* text : VisibleTexts()) texts.push_back(text->text());
    return texts;
}

bool Driver::resultShown() const {
    const std::string top = topPanel();
    return top.starts_with("SuccessPanel") || top.starts_with("FailPanel");
}

}  // namespace corvenly
