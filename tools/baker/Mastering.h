#pragma once

#include <filesystem>

#include "Recipe.h"
#include "Signal.h"

namespace corvenly::baker {

/// Adds the heading's `room`, closes the `loop` or trims the tail, and brings the sound to its `level`.
void Master(Stereo& mix, const Line& heading);

/// Writes 16-bit stereo behind a plain 44-byte header, which is the one format the game reads.
void WriteWav(const std::filesystem::path& file, const Stereo& mix);

}  // namespace corvenly::baker
