#include "framework/save/IOHelper.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/platform/Files.h"
#include "framework/core/Cipher.h"
#include "framework/save/Descriptor.h"

namespace corvenly::IOHelper {
namespace {

namespace fs = std::filesystem;

/// Every record's JSON holds this key.
constexpr std::string_view kPlainTextMark = "OnlineTimeLog";

void Check(bool succeeded, const fs::path& path) {
    if (succeeded) return;
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), path.string());
}

/// Makes a new file: whatever has the name, such as the remains of a write that was cut short or a link that would send
/// the content elsewhere, goes first.
void WriteSynced(const fs::path& path, std::string_view content) {
    unlink(path.c_str());
    Descriptor file;
    Check(file.Open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW), path);
    while (!content.empty()) {
        const ssize_t written = write(file.number(), content.data(), content.size());
        Check(written >= 0 || errno == EINTR, path);
        if (written > 0) content.remove_prefix(size_t(written));
    }
    Check(fsync(file.number()) == 0, path);
}

}  // namespace

void SetData(const fs::path& path, const SaveData& record) {
    CreateFile(path, RijndaelEncrypt(SerializeObject(record), SaveKey()));
}

std::optional<SaveData> GetData(const fs::path& path) {
    const std::optional<std::string> text = IsFileExists(path) ? ReadFile(path) : std::nullopt;
    if (!text) throw std::runtime_error("it cannot be read");
    if (text->empty()) return std::nullopt;
    return DeserializeObject(PlainText(*text));
}

std::string PlainText(std::string_view content) {
    if (content.find(kPlainTextMark) != std::string::npos) return std::string(content);
    return RijndaelDecrypt(content, SaveKey());
}

std::string RijndaelEncrypt(std::string_view text, std::string_view key) {
    return EncipherToBase64(text, key);
}

std::string RijndaelDecrypt(std::string_view text, std::string_view key) {
    return DecipherFromBase64(text, key);
}

bool IsFileExists(const fs::path& path) {
    return fs::is_regular_file(path);
}

bool IsDirectoryExists(const fs::path& path) {
    return fs::is_directory(path);
}

void CreateDirectory(const fs::path& path) {
    fs::create_directories(path);
}

void CreateFile(const fs::path& path, std::string_view content) {
    const fs::path temporary = path.string() + ".tmp";
    try {
        WriteSynced(temporary, content);
        Check(std::rename(temporary.c_str(), path.c_str()) == 0, path);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    // Makes the new name last through a power cut, where the file system can.
    Descriptor folder;
    if (folder.Open(path.parent_path(), O_RDONLY)) fsync(folder.number());
}

}  // namespace corvenly::IOHelper
