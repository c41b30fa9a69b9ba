#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

namespace corvenly::bench {

/// The option under which the bench plays one scene in a window of its own process.
inline constexpr std::string_view kSceneOption = "--window-scene";
/// After the scene: measures the drawn frame instead of the rate.
inline constexpr std::string_view kDrawnOption = "--drawn";
/// After the scene: plays on this data folder instead of an empty one of its own.
inline constexpr std::string_view kDataOption = "--data-dir";
/// After the scene: the window's size in pixels, as `SizeText` gives it, in place of 540x960.
inline constexpr std::string_view kSizeOption = "--window-size";
/// After the scene: the seconds of play that are counted, in place of five.
inline constexpr std::string_view kSecondsOption = "--seconds";
/// After the scene: in the merge cannon, the start offer's first bonus is taken, so that the ad stand-in is shown.
inline constexpr std::string_view kAdOption = "--ad";

/// The scene that stays on the target mode's opening page.
inline constexpr std::string_view kMenuScene = "menu";

struct SceneOptions {
    bool drawn = false;
    std::filesystem::path dataDir;
    glm::ivec2 window{540, 960};
    float seconds = 5;
    bool ad = false;
};

/// "WIDTHxHEIGHT".
std::string SizeText(glm::ivec2 size);
std::optional<glm::ivec2> ParseSize(std::string_view text);
/// The X server's screen for a window of that size at its corner.
std::string ScreenFor(glm::ivec2 window);

/// A drawn frame and the drawing yardstick D, both in seconds, measured in one process one after the other.
struct DrawnFrame {
    double seconds;
    double fill;
};

/// A figure that this machine cannot give, and why.
struct Skipped : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Starts an X server of its own and prints, each with its unit: the seconds from the game's launch to its first frame
/// (the median of three launches), the frames per second of the busiest scene of each mode in a 540x960 window with
/// software drawing, and the largest peak memory of those game processes; then the same rates and memory on the path of
/// a graphics card, multisampled on the software rasteriser, with no bound. Prints one line instead when there is no X
/// server to start. False when a scene could not be played or the software path's memory is over its bound.
bool ReportRealWindow();

/// The long memory cases, which run only when named: each plays a mode's busiest scene in a 1080x1920 window for a
/// minute or ten and prints the game process's peak memory, "window_memory_ball_minute 148.20 MB".
const std::vector<std::string>& LongMemoryCases();
/// Runs the long memory case of that name. False when it could not be played or its peak is over the bound.
bool ReportLongMemory(std::string_view name);

/// The wall time of one drawn frame of the busiest scene of "target", "ball" or "plane", in seconds: in a window of
/// that size under an X server of its own, with software drawing on one thread and frames unpaced, averaged over 300
/// frames after a second of warming up; then, in the same process, D. Throws `Skipped` when there is no X server to
/// start.
DrawnFrame DrawnFrameSeconds(std::string_view scene, glm::ivec2 window);

/// The other side of `ReportRealWindow` and `DrawnFrameSeconds`: plays "target", "ball" or "plane" in the real window
/// on the display that the environment names, and prints "fps" and the measured rate, or "frame" and the seconds of a
/// drawn frame.
int PlayInWindow(std::string_view scene, const SceneOptions& options = {});

}  // namespace corvenly::bench
