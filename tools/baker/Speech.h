#pragma once

#include "Recipe.h"
#include "Signal.h"

namespace corvenly::baker {

/// The fairground barker: speaks the layer's `say` through three moving formants. `pitch` spans the whole word.
Samples Speak(const Line& layer, const Curve& pitch, double pitchRatio, Dice& dice);

}  // namespace corvenly::baker
