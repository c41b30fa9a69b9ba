#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace corvenly {

/// A zip file open for reading. A file that is missing or damaged throws `std::runtime_error`.
class ZipArchive {
public:
    explicit ZipArchive(const std::filesystem::path& file);

    /// The entries' names by index; a folder's ends in "/".
    const std::vector<std::string>& names() const { return names_; }
    /// The unpacked size that the archive gives for the entry, which may be a lie.
    uint64_t declaredSize(size_t index) const;
    /// Hands the entry's bytes over piece by piece.
    void Read(size_t index, const std::function<void(std::string_view)>& take) const;

private:
    std::unique_ptr<zip, void (*)(zip*)> archive_;
    std::vector<std::string> names_;
};

/// Where `name`, which came from outside, lies below `folder`. Throws when it leads out of the folder: by being
/// absolute, by "..", or through a link.
std::filesystem::path PathInside(const std::filesystem::path& folder, const std::string& name);

}  // namespace corvenly
