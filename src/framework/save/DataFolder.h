#pragma once

#include <filesystem>

#include "engine/platform/Descriptor.h"

namespace corvenly {

/// Claims the save folder for this run in `claim`, so that one copy of the game at a time uses a data folder. The
/// system drops the claim when the process ends, however it ends. Throws `StartError` when another copy holds it; a
/// folder that cannot be opened is left unclaimed.
void ClaimSaveFolder(const std::filesystem::path& dataDir, const std::filesystem::path& saveFolder, Descriptor& claim);

/// Makes sure, before a window opens, that the data folder can hold the save: makes the save folder, claims it for a
/// moment and writes and removes a probe file there, as a save would. Throws `StartError` with one line that says why
/// it cannot.
void CheckDataFolder(const std::filesystem::path& dataDir);

}  // namespace corvenly
