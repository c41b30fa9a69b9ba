#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/DataFolder.h"
#include "framework/save/SaveData.h"

namespace corvenly {

/// The service behind `SaveData::Instance` and `SaveManager`: the run's record, its file and the claim on its folder.
class SaveFile {
public:
    /// Throws `StartError` when another copy of the game has the folder.
    SaveFile();

    SaveData& record() { return record_; }
    /// A failure is reported, on the terminal once for a run of failures, and gives false.
    bool Write();
    /// True while the last write failed, or none could be made: the file does not hold the record as it is now.
    bool unsaved() const { return unsaved_; }

    /// Spares the upgrade wallet for this frame and the next: its changes alone call for no write. For cash that a
    /// running battle picks up stone by stone, which goes with the rest of the record at the next write.
    void SpareCash();
    /// Writes the record when something earned or paid for has changed since the last write: coins, upgrade cash and
    /// levels, cards, weapons, stars, levels, trophies, the daily gift and the box slots. Settings, timers and layouts
    /// wait for the next save point. Called once a frame; a look that finds nothing costs little.
    void WriteIfDue();

private:
    void ClaimFolder();
    /// Before a write: when the folder was taken away while the game ran, makes it again and claims the new one, or,
    /// when another copy has claimed that, stops saving and says so. False when this run may not write.
    bool HoldFolder();
    /// False when there is no record to go on with. Throws `StartError` when the file cannot be opened or read.
    bool Read();
    /// The file's bytes; nothing for a link that leads nowhere, or for a file too large to be a save, which sets
    /// `unusable` to the reason.
    std::optional<std::string> Content(std::string& unusable);
    /// The save's name followed by ".kind-1", or the first number that is free.
    std::filesystem::path FreeName(std::string_view kind) const;
    /// Copies a file that was read in part aside, and says what was lost: the `changed` and as many more, `unlisted`,
    /// counted alone. The record is written afresh after the read.
    void KeepDamaged(std::string_view content, const std::vector<std::string>& changed, size_t unlisted);
    void SetAside(std::string_view reason);

    /// What `WriteIfDue` compares: a digest of the valued members, and the upgrade wallet on its own.
    struct Valuables {
        uint64_t digest = 0;
        float cash = 0;
        bool operator==(const Valuables&) const = default;
    };
    Valuables ValuablesNow() const;

    std::filesystem::path path_;  ///< empty in a run without a data folder
    FolderClaim claim_;
    bool mayWrite_ = true;  ///< false while a file that could not be used is still in the way
    bool failing_ = false;  ///< the last write met an error
    bool unsaved_ = false;
    bool damaged_ = false;  ///< the file that was read is copied aside, and is to be written in its sound form
    SaveData record_;
    /// As of the last write that succeeded, or was given up while the file is in the way.
    Valuables written_;
    int64_t cashSparedUntil_ = -1;  ///< a frame
    int64_t retryFrom_ = -1;        ///< after a failed write, the frame from which a change tries again
};

}  // namespace corvenly
