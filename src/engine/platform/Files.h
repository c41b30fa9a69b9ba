#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corvenly {

/// The folder of the running program.
const std::filesystem::path& ProgramFolder();

/// The packaged file at a path such as "Datas/WeaponData.csv", hand-written or baked at build time.
std::optional<std::filesystem::path> FindResource(std::string_view path);
std::optional<std::string> ReadResource(std::string_view path);

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace corvenly
