#include "framework/save/SaveFile.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Service.h"
#include "engine/scene/Time.h"
#include "framework/core/GameDefines.h"
#include "framework/core/StartError.h"
#include "framework/data/GameTables.h"
#include "framework/save/DataFolder.h"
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
        written_ = ValuablesNow();
        // The next start finds a sound file. Written once the file's text is let go, which may be as large as the
        // record.
        if (damaged_) Write();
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
    ClaimSaveFolder(Engine::Current().settings().dataDir, path_.parent_path(), claim_);
}

bool SaveFile::HoldFolder() {
    const fs::path folder = path_.parent_path();
    if (StillHeld(folder, claim_)) return true;
    const fs::path& dataDir = Engine::Current().settings().dataDir;
    try {
        ClaimFolder();
    } catch (const StartError&) {
        mayWrite_ = false;
        Log::Report(
            fmt::format("The data folder {} was taken away while the game ran, and another copy of the game "
                        "now uses the one in its place, so this game is no longer saved",
                        dataDir.string()));
        return false;
    }
    // A folder that cannot be made is reported by the write that fails.
    if (StillHeld(folder, claim_))
        Log::Warning("The data folder {} was taken away while the game ran; it is made again", dataDir.string());
    return true;
}

std::optional<std::string> SaveFile::Content(std::string& unusable) {
    // Whatever stops the game from reading what is there leaves the file as it is: it may hold a whole record.
    const auto refuse = [this](std::string_view reason) {
        throw StartError(
            fmt::format("The save file {} cannot be opened ({}); it is left as it is, and the game "
                        "starts once it can be read",
                        path_.string(), reason));
    };
    Descriptor file;
    // Without waiting for a writer, should a pipe stand there.
    if (!file.Open(path_, O_RDONLY | O_NONBLOCK)) {
        // A link that leads nowhere holds nothing; it is set aside like any file that holds no record.
        if (errno == ENOENT || errno == ELOOP) return std::nullopt;
        refuse(std::strerror(errno));
    }
    struct stat info {};
    if (fstat(file.number(), &info) != 0) refuse(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) refuse("it is not a file");
    if (std::optional<std::string> reason = IOHelper::TooLarge(uintmax_t(info.st_size))) {
        unusable = std::move(*reason);
        return std::nullopt;
    }
    std::string content;
    content.reserve(size_t(info.st_size));
    char block[64 * 1024];
    for (;;) {
        const ssize_t count = read(file.number(), block, sizeof block);
        if (count == 0) return content;
        if (count > 0)
            content.append(block, size_t(count));
        else if (errno != EINTR)
            refuse(std::strerror(errno));
    }
}

bool SaveFile::Read() {
    std::string unusable;
    const std::optional<std::string> content = Content(unusable);
    if (!unusable.empty()) {
        SetAside(unusable);
        return false;
    }
    if (!content) {
        SetAside("it leads to no file");
        return false;
    }
    if (content->empty()) {
        SetAside("it is empty");
        return false;
    }
    IOHelper::ReadRecord read;
    try {
        read = IOHelper::Salvage(IOHelper::PlainText(*content), SaveData::GetDefaultSaveData);
    } catch (const std::exception& error) {
        SetAside(error.what());
        return false;
    }
    record_ = std::move(read.record);
    std::vector<std::string> changed = std::move(read.replaced);
    std::ranges::move(BringIntoRange(record_, PackagedTables(), FindService<WaitingRewardBounds>(), read.cut),
                      std::back_inserter(changed));
    if (!changed.empty()) KeepDamaged(*content, changed, read.unlisted);
    return true;
}

std::filesystem::path SaveFile::FreeName(std::string_view kind) const {
    fs::path name;
    for (int number = 1; name.empty() || Taken(name); ++number)
        name = fmt::format("{}.{}-{}", path_.string(), kind, number);
    return name;
}

void SaveFile::KeepDamaged(std::string_view content, const std::vector<std::string>& changed, size_t unlisted) {
    constexpr size_t kNamed = 12;
    std::string list;
    for (size_t i = 0; i < std::min(changed.size(), kNamed); ++i) list += (i ? "; " : "") + changed[i];
    if (changed.size() + unlisted > kNamed)
        list += fmt::format("; and {} more", changed.size() + unlisted - std::min(changed.size(), kNamed));

    const fs::path copy = FreeName("damaged");
    std::string outcome;
    try {
        IOHelper::CreateFile(copy, content);
        outcome = "The file as it was is kept as " + copy.string();
    } catch (const std::exception& error) {
        // The file stays where it is, unchanged, until a copy can be made.
        mayWrite_ = false;
        outcome = fmt::format("It cannot be copied aside ({}), so this game will not be saved", error.what());
    }
    Log::Report(
        fmt::format("The save file {} is partly damaged. These start as in a new record, and everything else "
                    "is kept: {}. {}.",
                    path_.string(), list, outcome));
    damaged_ = true;
}

void SaveFile::SetAside(std::string_view reason) {
    const fs::path aside = FreeName("unreadable");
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
    // What a failed write left unsaved is tried again a second later, not in every frame of a full disk.
    if (changed && Time::frame() >= retryFrom_) {
        Log::Info("Save");
        Write();
    }
}

bool SaveFile::Write() {
    const Valuables now = ValuablesNow();
    if (path_.empty()) return written_ = now, true;
    // Already reported when the unusable file was met.
    unsaved_ = true;
    if (!mayWrite_ || !HoldFolder()) return written_ = now, false;
    try {
        IOHelper::CreateDirectory(path_.parent_path());
        IOHelper::SetData(path_, record_);
    } catch (const std::exception& error) {
        // Once on the terminal for a run of failures, which would otherwise come every minute.
        const std::string line = fmt::format("The game could not be saved: {}", error.what());
        std::exchange(failing_, true) ? Log::Error("{}", line) : Log::Report(line);
        constexpr int64_t kRetryFrames = 60;
        retryFrom_ = Time::frame() + kRetryFrames;
        return false;
    }
    // On the terminal too, which last said that it could not be.
    if (std::exchange(failing_, false)) Log::Report("The game is saved again", Log::Level::Info);
    written_ = now;
    unsaved_ = false;
    return true;
}

}  // namespace corvenly
