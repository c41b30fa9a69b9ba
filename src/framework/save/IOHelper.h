#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/SaveData.h"

/// The save file's form: the record as JSON, enciphered with AES-256 and written as Base64. Every failure throws a
/// `std::exception`.
namespace corvenly::IOHelper {

/// The 32 characters set as `CORVENLY_SAVE_KEY` at build time.
std::string_view SaveKey();

/// A long player's record stays under 100 KiB, and a record of a build with longer tables not far above it. A larger
/// file is no save: it is set aside unread.
inline constexpr uintmax_t kLargestSave = uintmax_t(8) << 20;
/// Why a file of `size` bytes is no save, or nothing when it may be one.
std::optional<std::string> TooLarge(uintmax_t size);

void SetData(const std::filesystem::path& path, const SaveData& record);
/// The record as the file has it; nothing for an empty file. Plain JSON is accepted too.
std::optional<SaveData> GetData(const std::filesystem::path& path);

/// A record as read from a file, and what of the file did not fit into it.
struct ReadRecord {
    SaveData record;
    /// One short note for each member that took a new record's value because it did not fit ("Money (not a number)"),
    /// and for each element or entry of a list or map that was reset or dropped.
    std::vector<std::string> replaced;
    /// The numbers that were cut to fit their member, as the file has them, by where they stand ("Money").
    std::map<std::string, std::string> cut;
    /// Notes beyond those in `replaced`, only counted: a file of many bad parts would otherwise take more memory in
    /// its notes than in its record.
    size_t unlisted = 0;
};

std::string SerializeObject(const SaveData& record);
/// Reads the record member by member, straight from the text. Keys that a record does not know are kept in its
/// `unknown`, to be written back as they stand; a missing or null member takes the value of `newRecord()` (called at
/// most once); a number too large for its member is cut to fit. A member of another type, a number too large for any, a
/// token that is no JSON value (`NaN`, `0x10`), text that is not UTF-8 or a date that is no date takes the new record's
/// value too, and is noted; in a list or map of the record, only the bad element (reset to zero) or entry (dropped) is,
/// and in a record inside, only the bad field (reset to zero). A key that is not UTF-8 is dropped with its value, a key
/// given twice gives the last value that reads, and a missing member is read from a key that differs from its own in
/// case or one letter; each is noted. A byte-order mark before the record and white space or NUL bytes after it are
/// let pass; other text after a whole record is noted and ignored. Throws when the text is not a JSON object.
ReadRecord Salvage(std::string_view text, const std::function<SaveData()>& newRecord);
/// `Salvage` with a plain `SaveData` as the new record, and without the notes.
SaveData DeserializeObject(std::string_view text);
/// The record's JSON text from a save file's content: plain JSON as it is, anything else deciphered. Base64 may lack
/// its padding, and have a byte-order mark before it and white space or NUL bytes after it.
std::string PlainText(std::string_view content);
/// The text after the byte-order marks in front of it: an editor may add one before one that is already there.
std::string_view AfterByteOrderMarks(std::string_view text);

std::string RijndaelEncrypt(std::string_view text, std::string_view key);
std::string RijndaelDecrypt(std::string_view text, std::string_view key);

bool IsFileExists(const std::filesystem::path& path);
bool IsDirectoryExists(const std::filesystem::path& path);
void CreateDirectory(const std::filesystem::path& path);
/// Creates or replaces the file through a synced temporary one, so that a failure leaves the old file whole.
void CreateFile(const std::filesystem::path& path, std::string_view content);

}  // namespace corvenly::IOHelper
