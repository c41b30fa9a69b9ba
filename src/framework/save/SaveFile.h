#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Descriptor.h"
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

private:
    void ClaimFolder();
    /// False when there is no record to go on with. Throws `StartError` when the file cannot be opened or read.
    bool Read();
    /// The file's bytes; nothing for a link that leads nowhere.
    std::optional<std::string> Content();
    /// The save's name followed by ".kind-1", or the first number that is free.
    std::filesystem::path FreeName(std::string_view kind) const;
    /// Copies a file that was read in part aside, and says what was lost.
    void KeepDamaged(std::string_view content, const std::vector<std::string>& changed);
    void SetAside(std::string_view reason);

    std::filesystem::path path_;  ///< empty in a run without a data folder
    Descriptor claim_;
    bool mayWrite_ = true;  ///< false while a file that could not be used is still in the way
    bool failing_ = false;  ///< the last write met an error
    bool unsaved_ = false;
    SaveData record_;
};

}  // namespace corvenly
