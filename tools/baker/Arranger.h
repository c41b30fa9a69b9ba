#pragma once

#include "Recipe.h"
#include "Signal.h"

namespace corvenly::baker {

/// Plays every layer of a sound, through its instruments, repeats and notes, into one dry mix.
Stereo Arrange(const RecipeBook& book, const Recipe& sound);

}  // namespace corvenly::baker
