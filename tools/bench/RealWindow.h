#pragma once

#include <string_view>

namespace corvenly::bench {

/// The option under which the bench plays one scene in a window of its own process.
inline constexpr std::string_view kSceneOption = "--window-scene";

/// Starts an X server of its own and prints, each with its unit: the seconds from the game's launch to its first frame
/// (the median of three launches), the frames per second of the busiest scene of each mode in a 540x960 window with
/// software drawing, and the largest peak memory of those game processes. Prints one line instead when there is no X
/// server to start. False when a scene could not be played.
bool ReportRealWindow();

/// The other side of `ReportRealWindow`: plays "target", "ball" or "plane" in the real window on the display that the
/// environment names, and prints "fps" and the measured rate.
int PlayInWindow(std::string_view scene);

}  // namespace corvenly::bench
