#include "framework/save/IOHelper.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/platform/Files.h"
#include "engine/platform/OwnFiles.h"
#include "framework/core/Cipher.h"

namespace corvenly::IOHelper {
namespace {

namespace fs = std::filesystem;

/// Every record's JSON holds this key.
constexpr std::string_view kPlainTextMark = "OnlineTimeLog";
/// How every record's JSON begins, as the game writes it.
constexpr std::string_view kRecordStart = "{\"AllowUserConsent\":";

}  // namespace

void SetData(const fs::path& path, const SaveData& record) {
    CreateFile(path, RijndaelEncrypt(SerializeObject(record), SaveKey()));
}

std::optional<std::string> TooLarge(uintmax_t size) {
    if (size <= kLargestSave) return std::nullopt;
    // In bytes: in whole MiB, a file just past the bound would hold as many as the bound.
    return fmt::format("it holds {} bytes, more than the {} ({} MiB) that a record may take", size, kLargestSave,
                       kLargestSave >> 20);
}

std::optional<SaveData> GetData(const fs::path& path) {
    std::error_code unknown;
    if (const uintmax_t size = fs::file_size(path, unknown); !unknown)
        if (const std::optional<std::string> reason = TooLarge(size)) throw std::runtime_error(*reason);
    const std::optional<std::string> text = IsFileExists(path) ? ReadFile(path) : std::nullopt;
    if (!text) throw std::runtime_error("it cannot be read");
    if (text->empty()) return std::nullopt;
    return DeserializeObject(PlainText(*text));
}

std::string PlainText(std::string_view content) {
    if (content.find(kPlainTextMark) != std::string::npos) return std::string(content);
    content = AfterByteOrderMarks(content);
    while (!content.empty() && (content.back() == '\0' || std::isspace(static_cast<unsigned char>(content.back()))))
        content.remove_suffix(1);
    try {
        return RijndaelDecrypt(content, SaveKey());
    } catch (const CipherError&) {
        // A file cut short still holds the start of its record in its whole blocks, which the reader takes as far
        // as they go. Anything else stays what it was: no record.
        std::string start = DecipherStartFromBase64(content, SaveKey());
        if (start.compare(0, kRecordStart.size(), kRecordStart) != 0) throw;
        return start;
    }
}

std::string_view AfterByteOrderMarks(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    while (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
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
    ReplaceFile(path, content);
}

}  // namespace corvenly::IOHelper
