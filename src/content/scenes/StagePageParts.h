#pragma once

#include "content/theme/Kit.h"

/// The pieces of a stage page. Each adds a widget to `parent`, sets the page's fields for it, and returns it to be
/// placed with `At`.
namespace corvenly {

class StagePage;

/// The snapping level carousel, 1080 x 270, with the cell templates "level" and "1item".
kit::Node AddLevelCarousel(const kit::Node& parent, StagePage& page);
/// "btn_Play", 560 x 176, with its `ButtonSCALE`.
kit::Node AddPlayButton(const kit::Node& parent, StagePage& page);
/// The selected weapon between its arrows, 800 x 210. The models and their camera go under `studio`, off the canvas.
kit::Node AddWeaponPreview(const kit::Node& parent, GameObject& studio, StagePage& page);

}  // namespace corvenly
