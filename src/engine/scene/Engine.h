#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace corvenly {

/// Everything a run takes from outside. The same settings and the same input give the same run.
struct EngineSettings {
    std::filesystem::path dataDir;  ///< where the save and the log go; empty for no log file
    uint64_t seed = 1;
    bool verbose = false;  ///< log lines also reach the terminal
    bool offline = false;  ///< the network is unreachable
    bool sound = false;    ///< open the sound card
    /// When empty, the date is `simulatedStart` plus the frames run so far.
    std::function<std::chrono::system_clock::time_point()> wallClock;
    std::chrono::system_clock::time_point simulatedStart{std::chrono::seconds(1'780'000'000)};
};

/// One run of a game: the scene, the services and the frame. At most one exists at a time; a window or the test
/// driver feeds `Input` and calls `Frame`.
class Engine {
public:
    /// A longer frame counts as this long.
    static constexpr float kLongestFrame = 0.1f;

    explicit Engine(EngineSettings settings = {});
    /// Destroys the scene, then the services in the reverse order of their making.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    const EngineSettings& settings() const { return settings_; }

    /// Runs one frame of `seconds` real time; `draw` is called at the drawing step.
    void Frame(float seconds, const std::function<void()>& draw = {});

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    /// Scene objects, active or not.
    int liveObjects() const;

    /// Runs `hook` once should the process exit while this engine still runs, as when a display library that loses
    /// its display ends the program from inside a frame. The scene is left as it is on that path, half way through
    /// whatever it was doing, so a hook must not touch it. An engine that ends as it should drops its hooks.
    void AtExitMidway(std::function<void()> hook);

private:
    static void RunExitHooks();

    EngineSettings settings_;
    std::vector<std::function<void()>> exitHooks_;
};

}  // namespace corvenly
