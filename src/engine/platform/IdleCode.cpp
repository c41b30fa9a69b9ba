#include "engine/platform/IdleCode.h"

#include <sys/mman.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace corvenly {
namespace {

/// A mapping of the process, as its maps file gives it.
struct Mapping {
    std::uintptr_t start = 0, end = 0;
    std::string permissions, path;
};

/// A line of a maps file: "start-end perms offset device inode path".
bool Parse(const std::string& line, Mapping& mapping) {
    std::istringstream in(line);
    std::string range, offset, device, inode;
    if (!(in >> range >> mapping.permissions >> offset >> device >> inode)) return false;
    std::getline(in >> std::ws, mapping.path);
    const size_t dash = range.find('-');
    if (dash == std::string::npos) return false;
    mapping.start = std::stoull(range.substr(0, dash), nullptr, 16);
    mapping.end = std::stoull(range.substr(dash + 1), nullptr, 16);
    return true;
}

/// Code only: pages that are read and run, never written, so that what is given back is always the file's own.
bool IsIdleCode(const Mapping& mapping) {
    if (mapping.permissions != "r-xp") return false;
    const std::string_view name = std::string_view(mapping.path).substr(mapping.path.rfind('/') + 1);
    return std::ranges::any_of(IdleCode::kLibraries,
                               [name](std::string_view library) { return name.starts_with(library); });
}

}  // namespace

void IdleCode::Release() {
    if (!found_) {
        found_ = true;
        std::ifstream maps("/proc/self/maps");
        for (std::string line; std::getline(maps, line);)
            if (Mapping mapping; Parse(line, mapping) && IsIdleCode(mapping))
                ranges_.push_back({mapping.start, mapping.end - mapping.start});
    }
    for (const Range& range : ranges_) madvise(reinterpret_cast<void*>(range.start), range.length, MADV_DONTNEED);
}

long IdleCode::ResidentKilobytes() {
    std::ifstream smaps("/proc/self/smaps");
    long kilobytes = 0;
    bool counting = false;
    for (std::string line; std::getline(smaps, line);) {
        if (Mapping mapping; Parse(line, mapping)) {
            counting = IsIdleCode(mapping);
        } else if (counting && line.starts_with("Rss:")) {
            kilobytes += std::stol(line.substr(4));
        }
    }
    return kilobytes;
}

}  // namespace corvenly
