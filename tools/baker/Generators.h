#pragma once

#include "Recipe.h"
#include "Signal.h"

namespace corvenly::baker {

/// What the layers above ask of one generator.
struct Tone {
    Curve hz{{440}};
    double ratio = 1;    ///< multiplies `hz`
    double stretch = 1;  ///< multiplies the attack, hold, ring and glide
    double length = 0;   ///< seconds of the note being played
};

/// One note of the generator that the layer names, with a peak of 1.
Samples Generate(const Line& layer, const Tone& tone, Dice& dice);

}  // namespace corvenly::baker
