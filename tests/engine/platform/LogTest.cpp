#include <gtest/gtest.h>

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

}  // namespace
}  // namespace corvenly
