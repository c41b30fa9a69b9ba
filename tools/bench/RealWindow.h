#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace corvenly::bench {

/// The option under which the bench plays one scene in a window of its own process.
inline constexpr std::string_view kSceneOption = "--window-scene";
/// After the scene: measures the drawn frame instead of the rate.
inline constexpr std::string_view kDrawnOption = "--drawn";
/// After the scene: plays on this data folder instead of an empty one of its own.
inline constexpr std::string_view kDataOption = "--data-dir";

struct SceneOptions {
    bool drawn = false;
    std::filesystem::path dataDir;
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

/// The wall time of one drawn frame of the busiest scene of "target", "ball" or "plane", in seconds: in a 540x960
/// window under an X server of its own, with software drawing on one thread and frames unpaced, averaged over 300
/// frames after a second of warming up. Throws `Skipped` when there is no X server to start.
double DrawnFrameSeconds(std::string_view scene);

/// The other side of `ReportRealWindow` and `DrawnFrameSeconds`: plays "target", "ball" or "plane" in the real window
/// on the display that the environment names, and prints "fps" and the measured rate, or "frame" and the seconds of a
/// drawn frame.
int PlayInWindow(std::string_view scene, const SceneOptions& options = {});

}  // namespace corvenly::bench
