#include "framework/save/DataFolder.h"

#include <fmt/core.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

#include "engine/platform/OwnFiles.h"
#include "framework/core/StartError.h"

namespace corvenly {

namespace fs = std::filesystem;

namespace {

/// The name of a data folder on this machine, in the sockets' abstract namespace: the FNV-1a of its full path, which
/// fits the name's 107 bytes whatever the path's length.
std::string FolderName(const fs::path& dataDir) {
    std::error_code error;
    fs::path full = fs::weakly_canonical(fs::absolute(dataDir, error), error);
    if (error) full = dataDir;
    uint64_t hash = 14695981039346656037ull;
    for (const char c : full.string()) hash = (hash ^ uint8_t(c)) * 1099511628211ull;
    return fmt::format("corvenly-data-folder-{:016x}", hash);
}

/// False when another process holds the name. Where no socket can be made, the folder's lock alone claims it.
bool ClaimName(const fs::path& dataDir, Descriptor& name) {
    if (name.number() >= 0) return true;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return true;
    name.Adopt(socket);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string text = FolderName(dataDir);
    // A leading NUL puts the name in the abstract namespace: no file, and gone with the last descriptor.
    std::memcpy(address.sun_path + 1, text.data(), std::min(text.size(), sizeof address.sun_path - 1));
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + text.size());
    if (bind(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0) return true;
    const bool taken = errno == EADDRINUSE;
    name.Close();
    return !taken;
}

}  // namespace

void ClaimSaveFolder(const fs::path& dataDir, const fs::path& saveFolder, FolderClaim& claim) {
    const auto refuse = [&] { throw StartError("Corvenly is already running on the data folder " + dataDir.string()); };
    if (!ClaimName(dataDir, claim.name)) refuse();
    if (claim.folder.Open(saveFolder, O_RDONLY | O_DIRECTORY) && flock(claim.folder.number(), LOCK_EX | LOCK_NB) != 0 &&
        errno == EWOULDBLOCK) {
        claim.folder.Close();
        refuse();
    }
}

bool StillHeld(const fs::path& saveFolder, const FolderClaim& claim) {
    struct stat held {
    }, there{};
    return claim.folder.number() >= 0 && fstat(claim.folder.number(), &held) == 0 &&
           stat(saveFolder.c_str(), &there) == 0 && held.st_dev == there.st_dev && held.st_ino == there.st_ino;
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

    FolderClaim claim;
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
