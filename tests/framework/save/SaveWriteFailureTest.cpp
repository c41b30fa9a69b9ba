#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/platform/Descriptor.h"
#include "engine/platform/Files.h"
#include "framework/save/IOHelper.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace corvenly {
namespace {

namespace fs = std::filesystem;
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

/// Something in the save folder that permission bits would not make for the writer, and what the game does about it.
struct Fault {
    const char* name;
    /// Makes the fault in the save folder; false when this machine cannot.
    std::function<bool(const fs::path& folder)> make;
    std::function<void(const fs::path& folder)> undo;
    /// For the game's run, in bytes: more than its answers and reports need, and less than a save.
    std::optional<size_t> fileSizeLimit;
    /// What the game says, once, and its exit code; nothing and 0 for a fault that it gets round.
    const char* said;
    int exitCode;
};

const Fault kFaults[] = {
    // Every save of the run fails: the test driver ends non-zero, having said so once.
    {"a full disk", [](const fs::path&) { return true; }, [](const fs::path&) {}, 2000, "The game could not be saved",
     1},
    // The game does not start on a folder that it could not save in.
    {"a folder that cannot be written", [](const fs::path& folder) { return SetImmutable(folder, true); },
     [](const fs::path& folder) { SetImmutable(folder, false); }, std::nullopt, "cannot hold the save", 1},
    // The temporary file takes another name and the play is saved.
    {"a folder where the temporary file goes",
     [](const fs::path& folder) { return fs::create_directories(folder / "Save.tmp/kept"); },
     [](const fs::path& folder) { fs::remove_all(folder / "Save.tmp"); }, std::nullopt, nullptr, 0},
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
            if (fault.said && !fault.fileSizeLimit) {
                EXPECT_ANY_THROW(IOHelper::CreateFile(save, "a probe"));
            }
            Process game("playtest", {"--data-dir", data.path()}, "wait 1\ntap btn_Play\nautoplay\nwait 130\n",
                         fault.fileSizeLimit);
            EXPECT_EQ(game.Wait(), fault.exitCode) << testing::PrintToString(game.errors());
            if (fault.said) {
                EXPECT_THAT(game.errors(), ElementsAre(HasSubstr(fault.said)));
                EXPECT_EQ(ReadFile(save), good);
            } else {
                EXPECT_THAT(game.errors(), ElementsAre());
                EXPECT_NE(ReadFile(save), good);
                EXPECT_TRUE(fs::exists(save.parent_path() / "Save.tmp/kept"));
            }
        }
        Process next("playtest", {"--data-dir", data.path()}, "state\n");
        EXPECT_EQ(next.Wait(), 0);
        EXPECT_EQ(StateRecord(next)["completeLevel"], fault.said ? 1 : 2);
        EXPECT_EQ(StateRecord(next)["PlayerName"], IOHelper::GetData(save)->playerName());
        EXPECT_EQ(std::distance(fs::directory_iterator(save.parent_path()), {}), 1) << "only the save is left";
    }
}

TEST(SaveWriteFailure, AnUnreadableFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    const TempFolder data;
    const fs::path save = data.path() / "Data/Save";
    fs::create_directories(save.parent_path());
    IOHelper::CreateFile(save, "not a record");
    if (!SetImmutable(save, true)) GTEST_SKIP() << "this machine cannot make a file immutable";
    Process game("playtest", {"--data-dir", data.path()}, "tap btn_Play\nautoplay\nwait 70\n");
    const int status = game.Wait();
    SetImmutable(save, false);
    // Nothing of the run was saved, which the test driver's code tells.
    EXPECT_EQ(status, 1);
    EXPECT_THAT(game.errors(), ElementsAre(HasSubstr("cannot be moved aside")));
    EXPECT_EQ(ReadFile(save), "not a record");
}

TEST(SaveWriteFailure, ASaveThatCannotBeOpenedStopsTheStartWithOneLineAndIsLeftAlone) {
    const TempFolder data;
    const fs::path save = data.path() / "Data/Save";
    fs::create_directories(save / "what the player keeps");
    Process game("playtest", {"--data-dir", data.path()}, "state\n");
    EXPECT_NE(game.Wait(), 0);
    EXPECT_THAT(game.errors(), ElementsAre(HasSubstr("cannot be opened (it is not a file)")));
    EXPECT_TRUE(game.output().empty());
    EXPECT_TRUE(fs::is_directory(save / "what the player keeps"));
    EXPECT_EQ(std::distance(fs::directory_iterator(save.parent_path()), {}), 1);
}

}  // namespace
}  // namespace corvenly
