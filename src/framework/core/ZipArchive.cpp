/*
 * Opens a zip file through libzip, lists its entry names once and streams single entries to a
 * callback. An entry's position in `names_` is its libzip index, which the other methods take.
 * `PathInside` is separate: it turns an entry's name into a path for unpacking and refuses one
 * that leaves the folder.
 */
#include "framework/core/ZipArchive.h"

#include <fmt/core.h>
#include <zip.h>

#include <array>
#include <stdexcept>

namespace corvenly {

// `zip_discard` closes the archive without writing anything. The member is complete before the
// body runs, so a throw below still closes it.
ZipArchive::ZipArchive(const std::filesystem::path& file)
    : archive_(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard) {
    if (!archive_) throw std::runtime_error(fmt::format("{} is not a readable zip file", file.string()));
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive_.get(), 0); ++index) {
        const char* name = zip_get_name(archive_.get(), index, 0);
        if (!name) throw std::runtime_error(zip_strerror(archive_.get()));
        names_.emplace_back(name);
    }
}

uint64_t ZipArchive::declaredSize(size_t index) const {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // libzip sets a bit in `valid` for each field it filled in; without that bit `size` means
    // nothing.
    if (zip_stat_index(archive_.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        throw std::runtime_error(fmt::format("The zip entry {} gives no size", names_.at(index)));
    return stat.size;
}

void ZipArchive::Read(size_t index, const std::function<void(std::string_view)>& take) const {
    const auto failure = [&](const char* reason) {
        return std::runtime_error(fmt::format("Cannot read the zip entry {}: {}", names_.at(index), reason));
    };
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(archive_.get(), index, 0),
                                                                  zip_fclose);
    if (!entry) throw failure(zip_strerror(archive_.get()));
    std::array<char, 64 * 1024> piece;
    // `zip_fread` gives 0 at the end and a negative count on failure. The negative count enters
    // the loop too and must be caught before the cast to `size_t`.
    while (const zip_int64_t count = zip_fread(entry.get(), piece.data(), piece.size())) {
        if (count < 0) throw failure(zip_file_strerror(entry.get()));
        // The view points into the reused buffer, so `take` must copy what it wants to keep.
        take({piece.data(), size_t(count)});
    }
}

std::filesystem::path PathInside(const std::filesystem::path& folder, const std::string& name) {
    namespace fs = std::filesystem;
    // The folder is resolved like the target; otherwise a link in its own path would make every
    // target look outside.
    const fs::path root = fs::weakly_canonical(fs::absolute(folder));
    // With root /data/pack, "a/../b.txt" becomes /data/pack/b.txt. An absolute name replaces the
    // root in the join and is caught by the comparison below.
    const fs::path target = fs::weakly_canonical((root / name).lexically_normal());
    // Gives "../x" for a sibling of the root, and an empty path when the two cannot be related.
    // The emptiness test comes first because an empty path has no first element to read.
    const fs::path way = target.lexically_relative(root);
    // A link that is left after resolving points at nothing yet, and writing to it would follow it.
    if (way.empty() || *way.begin() == ".." || fs::is_symlink(target))
        throw std::runtime_error(fmt::format("\"{}\" leads outside {}", name, folder.string()));
    return target;
}

}  // namespace corvenly
