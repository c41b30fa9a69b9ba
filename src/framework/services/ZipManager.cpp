#include "framework/services/ZipManager.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>

#include "framework/core/ZipArchive.h"

namespace corvenly {
namespace {

namespace fs = std::filesystem;

/// What one extraction has made so far, so that a failure can take it away again; files that were there before are
/// replaced only by whole entries.
struct Made {
    std::vector<fs::path> files, folders;  // in the order made
    uint64_t bytes = 0;

    void Folders(const fs::path& folder) {
        std::vector<fs::path> missing;
        for (fs::path way = folder; !way.empty() && !fs::exists(fs::symlink_status(way)); way = way.parent_path())
            missing.push_back(way);
        for (auto way = missing.rbegin(); way != missing.rend(); ++way) {
            fs::create_directory(*way);
            folders.push_back(*way);
        }
    }

    void TakeAway() const noexcept {
        std::error_code ignored;
        for (const fs::path& file : files) fs::remove(file, ignored);
        for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) fs::remove(*folder, ignored);
    }
};

void Extract(const ZipArchive& archive, size_t index, const fs::path& target, uint64_t mostBytes, std::stop_token stop,
             Made& made) {
    const bool isFolder = archive.names()[index].ends_with('/');
    made.Folders(isFolder ? target : target.parent_path());
    if (isFolder) return;

    // Written beside its place and renamed when whole, so no half entry is ever found there.
    const fs::path part = fs::path(target).concat(".part");
    made.files.push_back(part);
    // A link left at that name, or the remains of a cut run, is taken away rather than written through.
    std::error_code ignored;
    fs::remove(part, ignored);
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    archive.Read(index, [&](std::string_view piece) {
        if (stop.stop_requested()) throw std::runtime_error("Extraction stopped at " + target.string());
        made.bytes += piece.size();
        if (made.bytes > mostBytes)
            throw std::runtime_error(fmt::format("it unpacks to more than {} bytes", mostBytes));
        out << piece;
    });
    out.close();
    if (!out) throw std::runtime_error("Cannot write " + target.string());
    const bool replaces = fs::exists(fs::symlink_status(target));
    fs::rename(part, target);
    made.files.back() = target;
    if (replaces) made.files.pop_back();
}

/// Refuses an archive whose own figures are beyond the bounds, before anything is written.
void CheckBounds(const ZipArchive& archive, const ZipManager::Bounds& bounds) {
    if (archive.names().size() > bounds.entries)
        throw std::runtime_error(
            fmt::format("it holds {} entries, more than {}", archive.names().size(), bounds.entries));
    uint64_t declared = 0;
    for (size_t index = 0; index < archive.names().size(); ++index) {
        declared += archive.declaredSize(index);
        if (declared > bounds.bytes)
            throw std::runtime_error(fmt::format("it unpacks to more than {} bytes", bounds.bytes));
    }
}

}  // namespace

ZipManager::ZipManager(std::filesystem::path name, std::filesystem::path path, std::function<void()> callback,
                       Bounds bounds)
    : Name(std::move(name)),
      Path(std::move(path)),
      CallBack(std::move(callback)),
      bounds(bounds),
      worker_([this](std::stop_token stop, const Worker::LogLine& log) { Unpack(stop, log); }) {}

void ZipManager::Unpack(std::stop_token stop, const Worker::LogLine& log) const {
    Made made;
    try {
        const ZipArchive archive(Name);
        CheckBounds(archive, bounds);
        std::vector<fs::path> targets;
        for (const std::string& name : archive.names()) targets.push_back(PathInside(Path, name));
        for (size_t index = 0; index < targets.size(); ++index)
            Extract(archive, index, targets[index], bounds.bytes, stop, made);
    } catch (const std::exception& error) {
        made.TakeAway();
        log(Log::Level::Error, fmt::format("Extraction of {} failed: {}", Name.string(), error.what()));
        return;
    }
    log(Log::Level::Error, "解压成功");  // extracted
    if (CallBack) CallBack();
}

}  // namespace corvenly
