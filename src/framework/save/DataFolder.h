#pragma once

#include <filesystem>

#include "engine/platform/Descriptor.h"

namespace corvenly {

/// A run's hold on its data folder, which the system drops when the process ends, however it ends.
struct FolderClaim {
    Descriptor folder;  ///< the save folder, locked
    /// A socket bound to a name made from the data folder's full path. The name outlives the folder, so that a copy
    /// started on a folder made again in the place of one taken away is refused as well.
    Descriptor name;
};

/// Claims the data folder for this run in `claim`, so that one copy of the game at a time uses it. Throws `StartError`
/// when another copy holds it; a folder that cannot be opened is left unclaimed. A name already held stays held.
void ClaimSaveFolder(const std::filesystem::path& dataDir, const std::filesystem::path& saveFolder, FolderClaim& claim);
/// Whether the folder that `claim` locked is still the one at `saveFolder`: false once it has been taken away, or
/// when none could be locked.
bool StillHeld(const std::filesystem::path& saveFolder, const FolderClaim& claim);

/// Makes sure, before a window opens, that the data folder can hold the save: makes the save folder, claims it for a
/// moment and writes and removes a probe file there, as a save would. Throws `StartError` with one line that says why
/// it cannot.
void CheckDataFolder(const std::filesystem::path& dataDir);

}  // namespace corvenly
