#include "engine/platform/OwnFiles.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace corvenly {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const fs::path& path, int reason = errno) {
    throw std::system_error(reason, std::generic_category(), path.string());
}

void Check(bool succeeded, const fs::path& path) {
    if (!succeeded) Fail(path);
}

bool IsPlainFile(const Descriptor& file) {
    struct stat status {};
    return fstat(file.number(), &status) == 0 && S_ISREG(status.st_mode);
}

/// Writes it all, going on after an interruption.
bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(size_t(written));
    }
    return true;
}

constexpr int kNewFile = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;

/// Makes the temporary file beside `path` and gives its name. The usual name is kept, so that the remains of a write
/// that was cut short are replaced by the next one; a link there is removed, never written through.
fs::path MakeTemporary(const fs::path& path, Descriptor& file) {
    const fs::path usual = path.string() + ".tmp";
    if ((unlink(usual.c_str()) == 0 || errno == ENOENT) && file.Open(usual, kNewFile)) return usual;
    if (errno != EEXIST && errno != EISDIR && errno != EPERM) Fail(usual);
    // Something that cannot be removed has the usual name.
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const fs::path fresh = fmt::format("{}.tmp-{}-{}", path.string(), getpid(), attempt);
        if (file.Open(fresh, kNewFile)) return fresh;
        if (errno != EEXIST) Fail(fresh);
    }
    Fail(usual, EEXIST);
}

}  // namespace

void ReplaceFile(const fs::path& path, std::string_view content) {
    Descriptor file;
    const fs::path temporary = MakeTemporary(path, file);
    try {
        Check(WriteAll(file.number(), content), temporary);
        Check(fsync(file.number()) == 0, temporary);
        Check(std::rename(temporary.c_str(), path.c_str()) == 0, path);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    // Makes the new name last through a power cut, where the file system can.
    Descriptor folder;
    if (folder.Open(path.parent_path(), O_RDONLY | O_DIRECTORY)) fsync(folder.number());
}

std::optional<std::string> ReadOwnFile(const fs::path& path, size_t limit) {
    Descriptor file;
    // Not held up by a pipe with no writer at the name.
    if (!file.Open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK) || !IsPlainFile(file)) return std::nullopt;
    std::string content(limit + 1, '\0');
    size_t length = 0;
    while (length < content.size()) {
        const ssize_t got = read(file.number(), content.data() + length, content.size() - length);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        length += size_t(got);
    }
    if (length > limit) return std::nullopt;
    content.resize(length);
    return content;
}

bool CappedFile::Open(fs::path path, size_t cap) {
    path_ = std::move(path);
    cap_ = cap;
    return Reopen();
}

bool CappedFile::Reopen() {
    kept_.clear();
    size_ = 0;
    // A pipe with no reader at the name fails at once instead of holding up the game.
    if (!file_.Open(path_, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK)) {
        problem_ = errno == ELOOP ? "it is a link" : std::error_code(errno, std::generic_category()).message();
        return false;
    }
    const std::optional<size_t> size = OwnSize();
    if (!size) return false;
    size_ = *size;
    return true;
}

std::optional<size_t> CappedFile::OwnSize() {
    struct stat status {};
    if (fstat(file_.number(), &status) != 0 || !S_ISREG(status.st_mode)) {
        file_.Close();
        problem_ = "it is not a plain file";
        return std::nullopt;
    }
    // A file that has another name too, a hard link, may be anyone's: lines appended to it would land there. One
    // can be made at any time, so this is asked again before each write.
    if (status.st_nlink > 1) {
        file_.Close();
        problem_ = "it has another name as well, so it may not be the game's own";
        return std::nullopt;
    }
    return size_t(status.st_size);
}

bool CappedFile::Append(std::string_view text) {
    if (!isOpen() || text.size() > cap_) return false;
    if (size_ + text.size() > cap_) {
        // A file that is no longer the game's own is not made the predecessor either.
        if (!Flush() && !isOpen()) return false;
        std::error_code failed;
        fs::rename(path_, path_.string() + ".old", failed);
        if (failed) {
            // What stands at the predecessor's name (a folder) is not the game's to remove: the file starts again
            // instead, so that it still holds the newest lines.
            if (ftruncate(file_.number(), 0) != 0) return false;
            size_ = 0;
        } else {
            file_.Close();
            if (!Reopen()) return false;
        }
    }
    kept_ += text;
    size_ += text.size();
    return kept_.size() < 64 * 1024 || Flush();
}

bool CappedFile::Flush() {
    if (!isOpen() || kept_.empty()) return true;
    if (!OwnSize()) {
        kept_.clear();
        return false;
    }
    const bool written = WriteAll(file_.number(), kept_);
    kept_.clear();
    return written;
}

void CappedFile::Close() {
    Flush();
    file_.Close();
}

}  // namespace corvenly
