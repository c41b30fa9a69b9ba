#include "framework/save/SaveFile.h"

#include <sys/file.h>

#include <cerrno>

#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "framework/core/GameDefines.h"
#include "framework/core/StartError.h"
#include "framework/data/GameTables.h"
#include "framework/save/DataFolder.h"
#include "framework/save/IOHelper.h"
#include "framework/save/SaveRepair.h"

namespace corvenly {
namespace {

namespace fs = std::filesystem;

/// Also true for a link that leads nowhere.
bool Taken(const fs::path& path) {
    std::error_code unknown;
    return fs::exists(fs::symlink_status(path, unknown));
}

}  // namespace

SaveFile::SaveFile() {
    if (!Engine::Current().settings().dataDir.empty()) {
        path_ = GameDefines::SAVEDATA_FILENAME();
        ClaimFolder();
    }
    if (Taken(path_) && Read()) {
        BringIntoRange(record_, PackagedTables());
    } else {
        record_ = SaveData::GetDefaultSaveData();
        Write();
    }
}

void SaveFile::ClaimFolder() {
    // A folder that cannot be made is reported by the writes that fail.
    std::error_code ignored;
    fs::create_directories(path_.parent_path(), ignored);
    ClaimSaveFolder(Engine::Current().settings().dataDir, path_.parent_path(), claim_);
}

bool SaveFile::Read() {
    try {
        std::optional<SaveData> stored = IOHelper::GetData(path_);
        if (!stored) throw std::runtime_error("it is empty");
        record_ = std::move(*stored);
        return true;
    } catch (const std::exception& error) {
        SetAside(error.what());
        return false;
    }
}

void SaveFile::SetAside(std::string_view reason) {
    fs::path aside;
    for (int number = 1; aside.empty() || Taken(aside); ++number)
        aside = fmt::format("{}.unreadable-{}", path_.string(), number);

    std::error_code error;
    fs::rename(path_, aside, error);
    mayWrite_ = !error;
    const std::string outcome =
        error ? fmt::format("It cannot be moved aside ({}), so this game will not be saved", error.message())
              : "It is kept as " + aside.string();
    Log::Report(fmt::format("The save file {} cannot be used: {}. {}. Starting a new record.", path_.string(), reason,
                            outcome));
}

bool SaveFile::Write() {
    if (path_.empty()) return true;
    // Already reported when the unusable file was met.
    unsaved_ = true;
    if (!mayWrite_) return false;
    try {
        IOHelper::CreateDirectory(path_.parent_path());
        IOHelper::SetData(path_, record_);
    } catch (const std::exception& error) {
        // Once on the terminal for a run of failures, which would otherwise come every minute.
        const std::string line = fmt::format("The game could not be saved: {}", error.what());
        std::exchange(failing_, true) ? Log::Error("{}", line) : Log::Report(line);
        return false;
    }
    if (std::exchange(failing_, false)) Log::Warning("The game is saved again");
    unsaved_ = false;
    return true;
}

}  // namespace corvenly
