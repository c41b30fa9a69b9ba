#include "framework/save/SaveFile.h"

#include <sys/file.h>

#include <cerrno>

#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "framework/core/GameDefines.h"
#include "framework/core/StartError.h"
#include "framework/data/GameTables.h"
#include "framework/save/IOHelper.h"
#include "framework/save/SaveRepair.h"

namespace corvenly {
namespace {

namespace fs = std::filesystem;

/// FNV-1a over the values that are fed to it.
class Digest {
public:
    uint64_t value = 14695981039346656037ull;

    template <class T>
    requires std::is_arithmetic_v<T> Digest& operator<<(T number) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&number);
        for (size_t i = 0; i < sizeof number; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
        return *this;
    }

    Digest& operator<<(const std::string& text) {
        for (const char c : text) *this << c;
        return *this << text.size();
    }

    template <class T>
    Digest& operator<<(const std::vector<T>& list) {
        for (const T& item : list) *this << item;
        return *this << list.size();
    }
};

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
        written_ = ValuablesNow();
    } else {
        record_ = SaveData::GetDefaultSaveData();
        Write();
    }
    // The cipher is made ready before the hook is registered, so that the hook runs before the cipher's own exit
    // handler tears it down.
    IOHelper::RijndaelEncrypt("", IOHelper::SaveKey());
    Engine::Current().AtExitMidway([this] {
        Log::Info("Save on the way out");
        Write();
    });
}

void SaveFile::ClaimFolder() {
    // A folder that cannot be made is reported by the writes that fail.
    std::error_code ignored;
    fs::create_directories(path_.parent_path(), ignored);
    // The system drops the lock when the process ends, however it ends.
    if (claim_.Open(path_.parent_path(), O_RDONLY) && flock(claim_.number(), LOCK_EX | LOCK_NB) != 0 &&
        errno == EWOULDBLOCK)
        throw StartError("Corvenly is already running on the data folder " +
                         Engine::Current().settings().dataDir.string());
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

void SaveFile::SpareCash() {
    cashSparedUntil_ = Time::frame() + 1;
}

SaveFile::Valuables SaveFile::ValuablesNow() const {
    const SaveData& r = record_;
    Digest digest;
    digest << r.money() << r.completeLevel << r.list_LevelStarCount << r.addMoneyLevel << r.addShizixingLevel
           << r.addXiaoqiuLevel << r.gotDailyFreeGift.local.time_since_epoch().count() << r.List_TrophyGet.items()
           << r.List_WeaponGot.items();
    for (const auto& [name, card] : r.AllGotcardsData) {
        digest << name;
        if (card) digest << card->CurrentCardNumber << card->CurrentCardLevel;
    }
    for (const BoxSlotRecord& slot : r.List_BoxSlot) digest << slot.Filled << slot.TimerEnd;
    return {digest.value, r.CurrentMoney};
}

void SaveFile::WriteIfDue() {
    const Valuables now = ValuablesNow();
    const bool cashSpared = Time::frame() <= cashSparedUntil_;
    const bool changed = now.digest != written_.digest || (!cashSpared && now.cash != written_.cash);
    if (changed) {
        Log::Info("Save");
        Write();
    }
}

bool SaveFile::Write() {
    written_ = ValuablesNow();
    if (path_.empty()) return true;
    if (!mayWrite_) return false;
    try {
        IOHelper::CreateDirectory(path_.parent_path());
        IOHelper::SetData(path_, record_);
        return true;
    } catch (const std::exception& error) {
        Log::Report(fmt::format("The game could not be saved: {}", error.what()));
        return false;
    }
}

}  // namespace corvenly
