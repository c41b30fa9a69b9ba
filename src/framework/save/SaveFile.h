#pragma once

#include <filesystem>
#include <string_view>

#include "framework/save/Descriptor.h"
#include "framework/save/SaveData.h"

namespace corvenly {

/// The service behind `SaveData::Instance` and `SaveManager`: the run's record, its file and the claim on its folder.
class SaveFile {
public:
    /// Throws `StartError` when another copy of the game has the folder.
    SaveFile();

    SaveData& record() { return record_; }
    bool Write();

    /// Spares the upgrade wallet for this frame and the next: its changes alone call for no write. For cash that a
    /// running battle picks up stone by stone, which goes with the rest of the record at the next write.
    void SpareCash();
    /// Writes the record when something earned or paid for has changed since the last write: coins, upgrade cash and
    /// levels, cards, weapons, stars, levels, trophies, the daily gift and the box slots. Settings, timers and layouts
    /// wait for the next save point. Called once a frame; a look that finds nothing costs little.
    void WriteIfDue();

private:
    void ClaimFolder();
    /// False when there is no record to go on with.
    bool Read();
    void SetAside(std::string_view reason);

    /// What `WriteIfDue` compares: a digest of the valued members, and the upgrade wallet on its own.
    struct Valuables {
        uint64_t digest = 0;
        float cash = 0;
        bool operator==(const Valuables&) const = default;
    };
    Valuables ValuablesNow() const;

    std::filesystem::path path_;  ///< empty in a run without a data folder
    Descriptor claim_;
    bool mayWrite_ = true;  ///< false while a file that could not be used is still in the way
    SaveData record_;
    Valuables written_;             ///< as of the last write that succeeded or failed
    int64_t cashSparedUntil_ = -1;  ///< a frame
};

}  // namespace corvenly
