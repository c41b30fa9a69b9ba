#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"

namespace corvenly {

/// Whether a button's name says that it closes, declines, collects or goes back, whatever its panel: one of its words
/// ("closeStartADPanelButton" has close, start, ad, panel and button) is such a word.
bool SaysLeave(std::string_view name);

/// Of what can be pressed now, the tap that most likely leads out, for a player in a hurry to get back to the stage
/// page: buttons whose names say they leave come first, and each press, counted in `presses` by the button's path,
/// tires of a button, so that one that leads nowhere gives way to the others on the screen in turn. Of equals, the
/// frontmost. Never Play, which starts a battle. None when nothing can be pressed.
std::optional<Vec2> WayOut(std::map<std::string, int>& presses);

}  // namespace corvenly
