#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/platform/Descriptor.h"
#include "engine/platform/Files.h"
#include "framework/core/StartError.h"
#include "framework/save/IOHelper.h"
#include "framework/save/SaveManager.h"
#include "framework/services/ServicesTest.h"

namespace corvenly {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::HasSubstr;

class SaveFileTest : public ServicesTest {
protected:
    SaveFileTest() { fs::create_directories(file.parent_path()); }

    /// Ends the running game, without a quit notice, and starts another on the same folder.
    SaveData& Restart() {
        NewEngine();
        GameObject::Create("SaveManager").Add<SaveManager>();
        return SaveData::Instance();
    }

    int StoredMoney() const { return IOHelper::GetData(file).value().money(); }

    void Openssl(std::string_view direction, const fs::path& from, const fs::path& to) const {
        std::string key;
        for (char c : IOHelper::SaveKey()) key += fmt::format("{:02x}", c);
        const std::string command = fmt::format("openssl enc {} -aes-256-ecb -a -K {} -in '{}' -out '{}'", direction,
                                                key, from.string(), to.string());
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    /// Whether a copy of this process, starting a game on the folder, is refused.
    bool ASecondCopyIsRefused() {
        const pid_t copy = fork();
        if (copy == 0) {
            NewEngine();
            try {
                SaveManager::Open();
            } catch (const StartError&) {
                _exit(0);
            }
            _exit(1);
        }
        int status = -1;
        waitpid(copy, &status, 0);
        return status == 0;
    }

    const fs::path file = folder / "Data/Save";
};

TEST_F(SaveFileTest, IsMadeOnTheFirstRunAndWrittenOnFocusAndQuit) {
    fs::remove(file.parent_path());
    SaveData& save = Restart();
    const std::string name = IOHelper::GetData(file).value().playerName();
    EXPECT_THAT(name, ::testing::MatchesRegex("Player1[5-9][0-9]{4}"));
    EXPECT_EQ(save.playerName(), name);
    EXPECT_EQ("Player" + std::to_string(save.totalRank - 5), name);

    save.SetMoney(1);
    EXPECT_EQ(StoredMoney(), 3000);
    engine->NotifyFocus(false);
    EXPECT_EQ(StoredMoney(), 1);
    save.SetMoney(2);
    engine->NotifyQuit();
    EXPECT_EQ(Restart().money(), 2);
}

TEST_F(SaveFileTest, MakesTheRoundTripThroughTheOpensslCommand) {
    const fs::path plain = folder / "plain.json";
    const std::string json = IOHelper::SerializeObject(Restart());
    Openssl("-d -A", file, plain);
    EXPECT_EQ(ReadFile(plain), json);

    SaveData::Instance().SetMoney(777);
    IOHelper::CreateFile(plain, IOHelper::SerializeObject(SaveData::Instance()));
    for (const char* lineBreaks : {"-e", "-e -A"}) {
        Openssl(lineBreaks, plain, file);
        EXPECT_EQ(Restart().money(), 777);
    }
}

TEST_F(SaveFileTest, PlainJsonLoadsAndIsEncipheredAtTheNextSave) {
    IOHelper::CreateFile(file, R"({"OnlineTimeLog":{},"Money":5})");
    EXPECT_EQ(Restart().money(), 5);
    SaveManager::Save();
    EXPECT_THAT(*ReadFile(file), ::testing::Not(HasSubstr("OnlineTimeLog")));
    EXPECT_EQ(StoredMoney(), 5);
}

TEST_F(SaveFileTest, ASaveMadeWhileABulletFlewStillShowsTheGrade) {
    Restart().isScore = false;
    SaveManager::Save();
    EXPECT_FALSE(IOHelper::GetData(file)->isScore);
    EXPECT_TRUE(Restart().isScore);
}

TEST_F(SaveFileTest, EveryUnusableFileIsKeptAsideAndReported) {
    const std::string json = IOHelper::SerializeObject(Restart());
    const std::string good = *ReadFile(file);
    const std::string unusable[] = {
        "",
        "====",
        "not Base64!",
        // Cut short before the first whole member: nothing of a record.
        good.substr(0, 20),
        json.substr(0, 30),
        IOHelper::RijndaelEncrypt(json, std::string(32, 'k')),
        IOHelper::RijndaelEncrypt("null", IOHelper::SaveKey()),
        R"(["OnlineTimeLog"])",
        R"("OnlineTimeLog")",
        R"({"OnlineTimeLog":)" + std::string(100'000, '[') + "}",
    };
    for (const std::string& content : unusable) {
        IOHelper::CreateFile(file, content);
        EXPECT_EQ(Restart().money(), 3000);
        EXPECT_EQ(StoredMoney(), 3000);
    }
    for (int number = 0; const std::string& content : unusable) {
        const std::string aside = fmt::format("{}.unreadable-{}", file.string(), ++number);
        EXPECT_TRUE(ReadFile(aside) == content) << aside;
        EXPECT_THAT(lines, Contains(HasSubstr(aside)));
    }
}

/// Opens the save in a copy of this process, as a user whom permissions bind (root is not one): whether it refuses to
/// start, saying that the file cannot be opened.
bool RefusesToStartAsAnotherUser() {
    const pid_t copy = fork();
    if (copy == 0) {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && (setresgid(kNobody, kNobody, kNobody) != 0 || setresuid(kNobody, kNobody, kNobody) != 0))
            _exit(2);
        try {
            SaveManager::Open();
        } catch (const StartError& error) {
            _exit(std::string_view(error.what()).find("cannot be opened (Permission denied)") == std::string::npos);
        }
        _exit(1);
    }
    int status = -1;
    waitpid(copy, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(SaveFileTest, AFileThatCannotBeOpenedIsLeftAsItIsAndTheGameRefusesToStart) {
    // A folder at the save's name stands for a file the game may not read.
    fs::create_directories(file / "kept");
    NewEngine();
    try {
        SaveManager::Open();
        ADD_FAILURE() << "the game started";
    } catch (const StartError& error) {
        EXPECT_THAT(error.what(), HasSubstr("cannot be opened (it is not a file)"));
        EXPECT_THAT(error.what(), HasSubstr("left as it is"));
    }
    EXPECT_TRUE(fs::is_directory(file / "kept"));
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
    fs::remove_all(file);

    // A file that its owner has closed to everyone, read by another user.
    Restart().SetMoney(5);
    SaveManager::Save();
    const std::string kept = ReadFile(file).value();
    NewEngine();
    for (const fs::path& open : {folder, file.parent_path()}) fs::permissions(open, fs::perms::all);
    fs::permissions(file, fs::perms::none);
    EXPECT_TRUE(RefusesToStartAsAnotherUser());
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadFile(file), kept);
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

// Read whole, a file of gigabytes took as many of memory and many seconds before the game could start.
TEST_F(SaveFileTest, AFileLargerThanAnyRecordIsKeptAsideUnread) {
    Restart().SetMoney(1);
    constexpr uintmax_t kSize = uintmax_t(2) << 30;
    fs::resize_file(file, kSize);
    EXPECT_EQ(Restart().money(), 3000);
    EXPECT_EQ(fs::file_size(file.string() + ".unreadable-1"), kSize);
    EXPECT_THAT(lines, Contains(HasSubstr("it holds 2147483648 bytes, more than the 8388608")));
}

TEST_F(SaveFileTest, AWriteThatFailsHalfWayLeavesTheOldFileAndIsReported) {
    Restart().SetMoney(1);
    testing::internal::CaptureStderr();
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    const rlimit nearlyFull{100, normal.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    const bool saved = SaveManager::Save();
    setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    EXPECT_THAT(lines, Contains(HasSubstr("could not be saved")));
    EXPECT_EQ(StoredMoney(), 3000);
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
    EXPECT_TRUE(SaveManager::Save());
    EXPECT_EQ(StoredMoney(), 1);
    // The terminal, told that the game could not be saved, was not told that it is again.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                ::testing::AllOf(HasSubstr("could not be saved"), HasSubstr("The game is saved again")));
}

TEST_F(SaveFileTest, CoinsThatAFullDiskKeptFromTheFileReachItOnceTheDiskHasRoom) {
    Restart();
    Frames();
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    const rlimit nearlyFull{100, normal.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    SaveData::Instance().SetMoney(7);
    Frames();
    setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, handler);
    EXPECT_THAT(lines, Contains(HasSubstr("could not be saved")));
    EXPECT_EQ(StoredMoney(), 3000);

    // Nothing else changes: the write that failed is tried again by itself, a moment later.
    Frames(61);
    EXPECT_EQ(StoredMoney(), 7);
}

TEST_F(SaveFileTest, WhatHasTheTemporaryNameIsReplacedNotWrittenThrough) {
    Restart().SetMoney(1);
    const fs::path temporary = file.string() + ".tmp", elsewhere = folder / "elsewhere";
    IOHelper::CreateFile(elsewhere, "another file");
    for (const std::string& content : {std::string("the remains of a cut write"), std::string(100'000, 'x')}) {
        IOHelper::CreateFile(temporary, content);
        EXPECT_TRUE(SaveManager::Save());
        EXPECT_EQ(StoredMoney(), 1);
    }
    fs::create_symlink(elsewhere, temporary);
    SaveData::Instance().SetMoney(2);
    EXPECT_TRUE(SaveManager::Save());
    EXPECT_EQ(ReadFile(elsewhere), "another file");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(StoredMoney(), 2);
}

TEST_F(SaveFileTest, TheGameGoesOnWhenTheFolderCannotBeMade) {
    fs::remove(file.parent_path());
    IOHelper::CreateFile(file.parent_path(), "a file in the folder's place");
    EXPECT_EQ(Restart().money(), 3000);
    EXPECT_FALSE(SaveManager::Save());
    EXPECT_THAT(lines, Contains(HasSubstr("could not be saved")));
}

TEST_F(SaveFileTest, ASecondCopyOnTheSameFolderRefusesToStart) {
    Restart();
    EXPECT_TRUE(ASecondCopyIsRefused());
}

TEST_F(SaveFileTest, AFolderTakenAwayMidRunIsHeldAgainOrNoLongerWritten) {
    SaveData& save = Restart();
    // Taken away whole, and made again by someone: this run still holds it, and writes its record there.
    fs::remove_all(folder);
    fs::create_directories(file.parent_path());
    EXPECT_TRUE(ASecondCopyIsRefused());
    save.SetMoney(7);
    EXPECT_TRUE(SaveManager::Save());
    EXPECT_EQ(StoredMoney(), 7);
    EXPECT_TRUE(ASecondCopyIsRefused());

    // Taken away again, and the new folder claimed by a copy that reached it by another way: this run stops saving,
    // says so, and leaves that copy's file alone.
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    Descriptor other;
    ASSERT_TRUE(other.Open(file.parent_path(), O_RDONLY | O_DIRECTORY));
    ASSERT_EQ(flock(other.number(), LOCK_EX | LOCK_NB), 0);
    IOHelper::CreateFile(file, "the other copy's record");
    save.SetMoney(8);
    EXPECT_FALSE(SaveManager::Save());
    EXPECT_THAT(lines, Contains(HasSubstr("is no longer saved")));
    EXPECT_EQ(ReadFile(file), "the other copy's record");
}

}  // namespace
}  // namespace corvenly
