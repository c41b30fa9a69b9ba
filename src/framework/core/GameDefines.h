#pragma once

#include <filesystem>
#include <string>

/// Where things are kept.
namespace corvenly::GameDefines {

inline const std::string PREFAB_DIRECTORY_UI = "Prefabs/UI/";
inline const std::string PREFAB_DIRECTORY_SOUND = "Prefabs/Sound/";
inline const std::string AUDIO_DIRECTORY = "Audio/";

/// "Data" in this run's data folder, and the file "Save" in it.
std::filesystem::path SAVEDATA_DIRECTORY();
std::filesystem::path SAVEDATA_FILENAME();

}  // namespace corvenly::GameDefines
