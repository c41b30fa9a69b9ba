/*
 * Builds the save paths anew on each call from the current engine's settings; nothing is created
 * on disk.
 */
#include "framework/core/GameDefines.h"

#include "engine/scene/Engine.h"

namespace corvenly::GameDefines {

std::filesystem::path SAVEDATA_DIRECTORY() {
    return Engine::Current().settings().dataDir / "Data";
}

std::filesystem::path SAVEDATA_FILENAME() {
    return SAVEDATA_DIRECTORY() / "Save";
}

}  // namespace corvenly::GameDefines
