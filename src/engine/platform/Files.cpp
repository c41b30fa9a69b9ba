/*
 * Finds and reads files on disk, with packaged resources looked up beside the executable, so the
 * working directory plays no part.
 */
#include "engine/platform/Files.h"

#include <fstream>

namespace corvenly {

namespace fs = std::filesystem;

const fs::path& ProgramFolder() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

std::optional<fs::path> FindResource(std::string_view path) {
    // The first root that holds the path wins, so a file in "resources" hides one of the same path
    // in "baked".
    for (const char* root : {"resources", "baked"}) {
        const fs::path file = ProgramFolder() / root / path;
        std::error_code missing;
        if (fs::is_regular_file(file, missing)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> ReadResource(std::string_view path) {
    const auto file = FindResource(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string content;
    char block[16 * 1024];
    while (file.read(block, sizeof block) || file.gcount() > 0) content.append(block, size_t(file.gcount()));
    // A file that could not be opened never reaches its end and gives nothing, while an empty one
    // gives an empty string.
    if (!file.eof() || file.bad()) return std::nullopt;
    return content;
}

}  // namespace corvenly
