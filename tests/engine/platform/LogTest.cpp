#include <gmock/gmock.h>

#include <fstream>
#include <functional>

#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "support/TempFolder.h"

namespace corvenly {
namespace {

std::string LastLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    return last;
}

/// Three runs on one data folder, each writing more than the cap: the log and its one predecessor stay below it, and
/// the newest lines are kept. What stands at the predecessor's name and is not the game's, or a log far past the cap
/// at the start, changes none of that.
TEST(LogTest, TheFileAndItsPredecessorStayWithinTheCapAcrossRuns) {
    namespace fs = std::filesystem;
    const auto nothing = [](const fs::path&, const fs::path&) {};
    const struct {
        const char* name;
        std::function<void(const fs::path& log, const fs::path& old)> make;
    } cases[] = {
        {"nothing", nothing},
        {"a folder at the predecessor",
         [](const fs::path&, const fs::path& old) { fs::create_directories(old / "kept"); }},
        {"a link at the predecessor",
         [](const fs::path&, const fs::path& old) { fs::create_symlink(old.parent_path() / "victim", old); }},
        {"a log of a gigabyte",
         [](const fs::path& log, const fs::path&) {
             std::ofstream{log};
             fs::resize_file(log, uintmax_t(1) << 30);
         }},
    };
    for (const auto& odd : cases) {
        SCOPED_TRACE(odd.name);
        TempFolder folder;
        const fs::path log = folder.path() / "corvenly.log", old = folder.path() / "corvenly.log.old";
        const fs::path victim = folder.path() / "victim";
        std::ofstream(victim) << "not the game's\n";
        odd.make(log, old);
        const bool aFolder = fs::is_directory(fs::symlink_status(old));
        const std::string filler(1000, 'x');
        int written = 0;
        for (int run = 0; run < 3; ++run) {
            Engine engine({.dataDir = folder.path()});
            for (size_t bytes = 0; bytes < Log::kFileCap * 3 / 2; bytes += filler.size())
                Log::Info("{} {}", ++written, filler);
            engine.Frame(1.0f / 60);
        }
        EXPECT_LE(fs::file_size(log), Log::kFileCap);
        EXPECT_GT(fs::file_size(log), 0u);
        EXPECT_EQ(LastLine(log), fmt::format("info: {} {}", written, filler));
        EXPECT_EQ(LastLine(victim), "not the game's");
        if (aFolder) {
            EXPECT_TRUE(fs::is_directory(old / "kept"));
        } else {
            EXPECT_LE(fs::file_size(old), Log::kFileCap);
            EXPECT_GT(fs::file_size(old), Log::kFileCap / 2);
        }
    }
}

/// Text from outside reaches the file and the terminal with what could steer the terminal or break the line escaped,
/// and every other character as it is.
TEST(LogTest, TextFromOutsideIsWrittenEscaped) {
    const std::pair<std::string, std::string> cases[] = {
        {"\x1b]0;OWNED\a\x1b[31m", "\\x1b]0;OWNED\\x07\\x1b[31m"},
        {"one\ntwo\rthree\tfour", "one\\ntwo\\rthree\\tfour"},
        {std::string("cut\0off", 7), "cut\\x00off"},
        {"\x7f\xc2\x9b"
         "2J",
         "\\x7f\\x9b2J"},
        {"Spi\xfflen \xe4\xb8", "Spi\\xfflen \\xe4\\xb8"},
        {"启动游戏 Größe \\u{1b}", "启动游戏 Größe \\u{1b}"},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(Log::Escaped(text), escaped) << text;

    TempFolder folder;
    {
        Engine engine({.dataDir = folder.path()});
        testing::internal::CaptureStderr();
        Log::Report(cases[0].first);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: " + cases[0].second + "\n");
    }
    EXPECT_EQ(LastLine(folder.path() / "corvenly.log"), "error: " + cases[0].second);
}

/// A name given to the log from outside while the game runs takes none of the lines that follow, and the terminal is
/// told once.
TEST(LogTest, ALinkMadeToTheLogDuringTheRunTakesNoMoreLines) {
    namespace fs = std::filesystem;
    const TempFolder folder, outside;
    const fs::path taken = outside.path() / "taken";
    Engine engine({.dataDir = folder.path()});
    Log::Info("before the link");
    engine.Frame(1.0f / 60);
    fs::create_hard_link(folder.path() / "corvenly.log", taken);
    const auto size = fs::file_size(taken);

    testing::internal::CaptureStderr();
    for (int frame = 0; frame < 3; ++frame) {
        Log::Info("after the link");
        Log::Report("said after the link");
        engine.Frame(1.0f / 60);
    }
    // Past the cap, where the file would become its predecessor.
    for (size_t bytes = 0; bytes < Log::kFileCap; bytes += 1000) Log::Info("{}", std::string(1000, 'x'));
    engine.Frame(1.0f / 60);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fs::file_size(taken), size);
    EXPECT_EQ(LastLine(taken), "info: before the link");
    EXPECT_FALSE(fs::exists(folder.path() / "corvenly.log.old"));
    EXPECT_THAT(said, testing::HasSubstr("can no longer be written (it has another name as well"));
    EXPECT_EQ(said.find("no longer"), said.rfind("no longer")) << said;
}

}  // namespace
}  // namespace corvenly
