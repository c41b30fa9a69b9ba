#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "framework/save/Descriptor.h"
#include "framework/save/IOHelper.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace corvenly {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Json = nlohmann::json;

/// Sets or clears the immutable attribute, which stops even root from adding to a folder or renaming in it. False
/// where the file system or the process may not.
bool SetImmutable(const fs::path& path, bool immutable) {
    Descriptor file;
    int flags = 0;
    if (!file.Open(path, O_RDONLY) || ioctl(file.number(), FS_IOC_GETFLAGS, &flags) != 0) return false;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    return ioctl(file.number(), FS_IOC_SETFLAGS, &flags) == 0;
}

/// A way for a save to fail where permission bits do not stop the writer.
struct Fault {
    const char* name;
    /// Makes the fault in the save folder; false when this machine cannot.
    std::function<bool(const fs::path& folder)> make;
    std::function<void(const fs::path& folder)> undo;
    /// For the game's run, in bytes: more than its answers and reports need, and less than a save.
    std::optional<size_t> fileSizeLimit;
};

const Fault kFaults[] = {
    {"a full disk", [](const fs::path&) { return true; }, [](const fs::path&) {}, 2000},
    {"a folder that cannot be written", [](const fs::path& folder) { return SetImmutable(folder, true); },
     [](const fs::path& folder) { SetImmutable(folder, false); }},
    {"a folder where the temporary file goes",
     [](const fs::path& folder) { return fs::create_directories(folder / "Save.tmp/kept"); },
     [](const fs::path& folder) { fs::remove_all(folder / "Save.tmp"); }},
};

/// The record in the game's answer to "state".
Json StateRecord(const Process& game) {
    const std::vector<std::string> answers = game.output();
    return answers.empty() ? Json() : Json::parse(answers.back())["save"];
}

TEST(SaveWriteFailure, IsReportedThePlayGoesOnAndTheLastGoodSaveLoadsAfterwards) {
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        const TempFolder data;
        const fs::path save = data.path() / "Data/Save";
        Process first("playtest", {"--data-dir", data.path()}, "tap btn_Play\nautoplay\n");
        ASSERT_EQ(first.Wait(), 0);
        const std::optional<std::string> good = ReadFile(save);

        if (!fault.make(save.parent_path())) {
            fmt::print("This machine cannot make {}: that case is left out.\n", fault.name);
            continue;
        }
        {
            // Undone however the block is left, or the folder could not be removed.
            const std::unique_ptr<const Fault, std::function<void(const Fault*)>> undo(
                &fault, [&save](const Fault* made) { made->undo(save.parent_path()); });
            if (!fault.fileSizeLimit) {
                EXPECT_ANY_THROW(IOHelper::CreateFile(save, "a probe"));
            }

            Process game("playtest", {"--data-dir", data.path()}, "wait 1\ntap btn_Play\nautoplay\nwait 130\n",
                         fault.fileSizeLimit);
            EXPECT_EQ(game.Wait(), 0) << testing::PrintToString(game.errors());
            EXPECT_THAT(game.errors(), Contains(HasSubstr("The game could not be saved")));
            EXPECT_EQ(ReadFile(save), good);
        }
        Process next("playtest", {"--data-dir", data.path()}, "state\n");
        EXPECT_EQ(next.Wait(), 0);
        EXPECT_EQ(StateRecord(next)["completeLevel"], 1);
        EXPECT_EQ(StateRecord(next)["PlayerName"], IOHelper::GetData(save)->playerName());
    }
}

TEST(SaveWriteFailure, AnUnreadableFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    const TempFolder data;
    const fs::path save = data.path() / "Data/Save";
    fs::create_directories(save.parent_path());
    IOHelper::CreateFile(save, "not a record");
    if (!SetImmutable(save.parent_path(), true)) GTEST_SKIP() << "this machine cannot make a folder immutable";
    Process game("playtest", {"--data-dir", data.path()}, "tap btn_Play\nautoplay\nwait 70\n");
    const int status = game.Wait();
    SetImmutable(save.parent_path(), false);
    EXPECT_EQ(status, 0);
    EXPECT_THAT(game.errors(), ElementsAre(HasSubstr("cannot be moved aside")));
    EXPECT_EQ(ReadFile(save), "not a record");
}

TEST(SaveWriteFailure, TheGamePlaysOnWhenItsDataFolderCannotBeMade) {
    const TempFolder data;
    const fs::path file = data.path() / "a file";
    IOHelper::CreateFile(file, "where the data folder should be");
    Process game("playtest", {"--data-dir", file / "corvenly"}, "tap btn_Play\nautoplay\nwait 70\n");
    EXPECT_EQ(game.Wait(), 0) << testing::PrintToString(game.errors());
    EXPECT_THAT(game.errors(), Contains(HasSubstr("The game could not be saved")));
}

}  // namespace
}  // namespace corvenly
