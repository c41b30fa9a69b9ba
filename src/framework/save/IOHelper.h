#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/save/SaveData.h"

/// The save file's form: the record as JSON, enciphered with AES-256 and written as Base64. Every failure throws a
/// `std::exception`.
namespace corvenly::IOHelper {

/// The 32 characters set as `CORVENLY_SAVE_KEY` at build time.
std::string_view SaveKey();

void SetData(const std::filesystem::path& path, const SaveData& record);
/// The record as the file has it; nothing for an empty file. Plain JSON is accepted too.
std::optional<SaveData> GetData(const std::filesystem::path& path);

std::string SerializeObject(const SaveData& record);
/// Unknown keys are ignored, a missing or null member stays zero or empty, and a number too large for its member is
/// cut to fit. A value of another type throws.
SaveData DeserializeObject(std::string_view text);

std::string RijndaelEncrypt(std::string_view text, std::string_view key);
std::string RijndaelDecrypt(std::string_view text, std::string_view key);

bool IsFileExists(const std::filesystem::path& path);
bool IsDirectoryExists(const std::filesystem::path& path);
void CreateDirectory(const std::filesystem::path& path);
/// Creates or replaces the file through a synced temporary one, so that a failure leaves the old file whole.
void CreateFile(const std::filesystem::path& path, std::string_view content);

}  // namespace corvenly::IOHelper
