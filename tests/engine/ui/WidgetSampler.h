#pragma once

#include "engine/scene/GameObject.h"

namespace corvenly {

/// A card 1040 wide and 1240 high, at the centre of `parent`, with every kind of widget on it in working order:
/// "btn_Play", "btn_Locked", "Slider", "Dropdown", "InputField", "Carousel", "Scroll" and more.
GameObject& AddWidgetSampler(GameObject& parent);

}  // namespace corvenly
