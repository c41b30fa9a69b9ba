#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/Game.h"
#include "engine/platform/Input.h"
#include "engine/scene/Random.h"

namespace corvenly {

/// A command that could not be carried out.
class DriverError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// The game without a window, on a simulated clock, played through the pointer and the keys alone.
class Driver {
public:
    static constexpr float kFrame = 1.0f / 60;

    /// Starts the game and runs its first frame.
    explicit Driver(const GameSettings& settings);
    /// Quits as a closed window does, unless `Quit` has.
    ~Driver();

    /// Quits as a closed window does; false when the record could not be saved.
    bool Quit();

    Game& game() { return game_; }
    /// The driver's own luck, apart from the game's.
    RandomStream& random() { return random_; }

    void Frames(int count = 1);
    void Wait(float seconds);
    /// Runs frames until the condition holds; false when it does not within `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

    // One frame each. Points are screen pixels from the bottom left.
    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up();
    void Press(Key key);

    void Tap(Vec2 point);
    /// Takes a name or the end of a path ("FailPanel(Clone)/btn_No"). Throws when the object is hidden, off screen or
    /// covered.
    void Tap(std::string_view name);
    bool CanTap(std::string_view name) const;
    void Drag(Vec2 from, Vec2 to, float seconds);

    /// The top panel's template name, such as "SuccessPanel"; empty when no panel is open.
    std::string topPanel() const;
    /// What can be read on the screen now.
    std::vector<std::string> texts() const;

    /// Plays the running battle as a careful player would, until a result panel is on top. Throws when none comes.
    void Autoplay();
    bool resultShown() const;
    /// Random taps, holds and drags, mostly on buttons and sooner on those it has seldom pressed. It seldom leaves a
    /// battle and aims some of its shots, so it also wins and loses.
    void Monkey(float seconds);

    /// Called in place of the engine's frame when set, so that a benchmark or a test can time or draw every frame.
    std::function<void()> runFrame;

private:
    Game game_;
    RandomStream random_;
    std::map<std::string, int> monkeyPresses_;  ///< by the path of the button
    float monkeySkill_ = 0;
    bool quit_ = false;
};

}  // namespace corvenly
