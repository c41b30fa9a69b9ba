#pragma once

#include <optional>

#include "Recipe.h"

namespace corvenly::baker {

/// Times are in steps.
struct ScoreNote {
    double start;
    double length;
    std::optional<double> hz;  ///< none for a drum beat
};

/// The layer's `notes`, played once, or once over each of its `chords`.
std::vector<ScoreNote> ReadScore(const RecipeBook& book, const Line& layer);

}  // namespace corvenly::baker
