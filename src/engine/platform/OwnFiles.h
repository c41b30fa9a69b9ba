#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Descriptor.h"

/// The files that the game keeps in its data folder. None of them is opened through a link or as anything but a plain
/// file, and none is appended to while it has another name, so the game writes to no file but its own.
namespace corvenly {

/// Creates or replaces the file: the content goes to a temporary file beside it, which is synced and then renamed over
/// the old one, so a failure or a kill leaves either the old file or the new one, whole. The temporary file is the
/// name followed by ".tmp"; what stands there is removed first, and when it cannot be (a folder), a fresh name is
/// taken. Throws `std::system_error` naming the file.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

/// The content of a plain file of at most `limit` bytes; nothing when the file is missing, is a link or anything else
/// than a plain file, is larger, or cannot be read.
std::optional<std::string> ReadOwnFile(const std::filesystem::path& path, size_t limit);

/// A file of lines that only grows at its end and stays within a cap: a line that would take it past the cap first
/// makes the file its one predecessor, the name followed by ".old", and starts a new one; where the predecessor cannot
/// be made, the file starts again empty. So the file and its predecessor each stay within the cap and hold the newest
/// lines.
class CappedFile {
public:
    /// False when the file cannot be opened; `problem` then says why.
    bool Open(std::filesystem::path path, size_t cap);
    bool isOpen() const { return file_.number() >= 0; }
    const std::string& problem() const { return problem_; }

    /// Keeps the text for the next `Flush`. False when it is not kept: the file is not open, the text is longer than
    /// the cap, or the cap is reached and the predecessor cannot be made.
    bool Append(std::string_view text);
    /// Writes what is kept; false when some of it could not be written, or when the file is no longer the game's own
    /// (it has been given another name), which closes it.
    bool Flush();
    /// Flushes and closes.
    void Close();

private:
    bool Reopen();
    /// The size of the open file while it is still a plain file with no other name; else closes it, says why in
    /// `problem` and gives nothing.
    std::optional<size_t> OwnSize();

    std::filesystem::path path_;
    size_t cap_ = 0;
    Descriptor file_;
    size_t size_ = 0;  ///< of the file, with what is kept
    std::string kept_;
    std::string problem_;
};

}  // namespace corvenly
