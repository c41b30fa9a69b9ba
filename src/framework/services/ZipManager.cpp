#include "framework/services/ZipManager.h"

#include <fstream>
#include <stdexcept>

#include "framework/core/ZipArchive.h"

namespace corvenly {
namespace {

void Extract(const ZipArchive& archive, size_t index, const std::filesystem::path& target, std::stop_token stop) {
    const bool isFolder = archive.names()[index].ends_with('/');
    std::filesystem::create_directories(isFolder ? target : target.parent_path());
    if (isFolder) return;
    std::ofstream out(target, std::ios::binary);
    archive.Read(index, [&](std::string_view piece) {
        if (stop.stop_requested()) throw std::runtime_error("Extraction stopped at " + target.string());
        out << piece;
    });
    out.close();
    if (!out) throw std::runtime_error("Cannot write " + target.string());
}

}  // namespace

ZipManager::ZipManager(std::filesystem::path name, std::filesystem::path path, std::function<void()> callback)
    : Name(std::move(name)),
      Path(std::move(path)),
      CallBack(std::move(callback)),
      worker_([this](std::stop_token stop, const Worker::LogLine& log) { Unpack(stop, log); }) {}

void ZipManager::Unpack(std::stop_token stop, const Worker::LogLine& log) const {
    const ZipArchive archive(Name);
    std::vector<std::filesystem::path> targets;
    for (const std::string& name : archive.names()) targets.push_back(PathInside(Path, name));
    for (size_t index = 0; index < targets.size(); ++index) Extract(archive, index, targets[index], stop);
    log(Log::Level::Error, "解压成功");  // extracted
    if (CallBack) CallBack();
}

}  // namespace corvenly
