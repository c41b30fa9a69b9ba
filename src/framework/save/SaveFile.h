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

private:
    void ClaimFolder();
    /// False when there is no record to go on with.
    bool Read();
    void SetAside(std::string_view reason);

    std::filesystem::path path_;  ///< empty in a run without a data folder
    Descriptor claim_;
    bool mayWrite_ = true;  ///< false while a file that could not be used is still in the way
    SaveData record_;
};

}  // namespace corvenly
