#pragma once

#include <filesystem>
#include <functional>

#include "framework/services/Worker.h"

namespace corvenly {

/// Extracts a zip file on a background thread. An archive with an entry that leads outside the folder is refused before
/// anything is written. Destroying the manager stops the work.
class ZipManager {
public:
    /// `callback` runs on the manager's thread, and only when everything was extracted.
    ZipManager(std::filesystem::path name, std::filesystem::path path, std::function<void()> callback);

    const std::filesystem::path Name;  ///< the archive
    const std::filesystem::path Path;  ///< the target folder
    const std::function<void()> CallBack;

private:
    void Unpack(std::stop_token stop, const Worker::LogLine& log) const;

    Worker worker_;
};

}  // namespace corvenly
