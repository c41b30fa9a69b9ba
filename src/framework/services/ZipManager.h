#pragma once

#include <filesystem>
#include <functional>

#include "framework/services/Worker.h"

namespace corvenly {

/// Extracts a zip file on a background thread. An archive with an entry that leads outside the folder, or beyond its
/// bounds, is refused; an extraction that fails or is stopped takes away what it wrote and says why in one line.
/// Destroying the manager stops the work.
class ZipManager {
public:
    /// What an archive may unpack to, so that a small file cannot fill the disk.
    struct Bounds {
        size_t entries;
        uint64_t bytes;
    };
    static constexpr Bounds kBounds{10'000, uint64_t(256) << 20};

    /// `callback` runs on the manager's thread, and only when everything was extracted.
    ZipManager(std::filesystem::path name, std::filesystem::path path, std::function<void()> callback,
               Bounds bounds = kBounds);

    const std::filesystem::path Name;  ///< the archive
    const std::filesystem::path Path;  ///< the target folder
    const std::function<void()> CallBack;
    const Bounds bounds;

private:
    void Unpack(std::stop_token stop, const Worker::LogLine& log) const;

    Worker worker_;
};

}  // namespace corvenly
