#include <gtest/gtest.h>

#include <fstream>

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
/// the newest lines are kept.
TEST(LogTest, TheFileAndItsPredecessorStayWithinTheCapAcrossRuns) {
    TempFolder folder;
    const std::filesystem::path log = folder.path() / "corvenly.log", old = folder.path() / "corvenly.log.old";
    const std::string filler(1000, 'x');
    int written = 0;
    for (int run = 0; run < 3; ++run) {
        Engine engine({.dataDir = folder.path()});
        for (size_t bytes = 0; bytes < Log::kFileCap * 3 / 2; bytes += filler.size())
            Log::Info("{} {}", ++written, filler);
        engine.Frame(1.0f / 60);
    }
    EXPECT_LE(std::filesystem::file_size(log), Log::kFileCap);
    EXPECT_GT(std::filesystem::file_size(log), 0u);
    EXPECT_LE(std::filesystem::file_size(old), Log::kFileCap);
    EXPECT_GT(std::filesystem::file_size(old), Log::kFileCap / 2);
    EXPECT_EQ(LastLine(log), fmt::format("info: {} {}", written, filler));
}

}  // namespace
}  // namespace corvenly
