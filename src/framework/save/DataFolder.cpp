#include "framework/save/DataFolder.h"

#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>

#include "engine/platform/OwnFiles.h"
#include "framework/core/StartError.h"

namespace corvenly {

namespace fs = std::filesystem;

void ClaimSaveFolder(const fs::path& dataDir, const fs::path& saveFolder, Descriptor& claim) {
    if (claim.Open(saveFolder, O_RDONLY | O_DIRECTORY) && flock(claim.number(), LOCK_EX | LOCK_NB) != 0 &&
        errno == EWOULDBLOCK)
        throw StartError("Corvenly is already running on the data folder " + dataDir.string());
}

void CheckDataFolder(const fs::path& dataDir) {
    // The save folder's place in the data folder; the game's other files sit beside it.
    const fs::path saveFolder = dataDir / "Data";
    const auto refuse = [&](const std::string& reason) {
        throw StartError(fmt::format("The data folder {} cannot hold the save: {}", dataDir.string(), reason));
    };

    std::error_code error;
    // A link that leads nowhere would otherwise read as a folder that exists and cannot be made.
    for (const fs::path& place : {dataDir, saveFolder})
        if (fs::is_symlink(fs::symlink_status(place, error)) && !fs::exists(place, error)) {
            const std::string why = error ? fmt::format("which cannot be followed ({})", error.message())
                                          : std::string("which is not there");
            refuse(fmt::format("{} is a link to {}, {}", place.string(), fs::read_symlink(place, error).string(), why));
        }
    fs::create_directories(saveFolder, error);
    if (error) refuse(fmt::format("{} cannot be made ({})", saveFolder.string(), error.message()));
    if (!fs::is_directory(saveFolder, error)) refuse(saveFolder.string() + " is not a folder");

    Descriptor claim;
    ClaimSaveFolder(dataDir, saveFolder, claim);
    // What stands at the probe's name and is not a file, such as a folder, is not in the way of a save.
    fs::path probe = saveFolder / "Save.probe";
    for (int number = 1;
         fs::exists(fs::symlink_status(probe, error)) && !fs::is_regular_file(fs::symlink_status(probe, error));
         ++number)
        probe = saveFolder / fmt::format("Save.probe-{}", number);
    try {
        ReplaceFile(probe, "Corvenly checks that it can save here.\n");
    } catch (const std::exception& failure) {
        refuse(fmt::format("a file cannot be written in it ({})", failure.what()));
    }
    if (!fs::remove(probe, error) || error)
        refuse(fmt::format("a file cannot be removed from it ({})", error ? error.message() : "it went away"));
}

}  // namespace corvenly
