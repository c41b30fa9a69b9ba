#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/scene/Engine.h"
#include "sdk/Sdk.h"
#include "support/TempFolder.h"

namespace corvenly {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// Runs that send more events than the cap holds: the events file and its one predecessor stay within it, every line
/// is a whole event, and the newest events are kept, in order.
TEST(LocalAttribution, TheEventsFileAndItsPredecessorStayWithinTheCapAcrossRuns) {
    const TempFolder folder;
    const fs::path events = folder.path() / kAttributionFile, old = events.string() + ".old";
    const std::string filler(500, 'x');
    int sent = 0;
    for (int run = 0; run < 3; ++run) {
        Engine engine({.dataDir = folder.path()});
        for (size_t bytes = 0; bytes < kAttributionCap * 3 / 2; bytes += filler.size())
            Sdk::attribution().TrackEvent("token", {{"number", std::to_string(++sent)}, {"filler", filler}});
    }
    EXPECT_LE(fs::file_size(events), kAttributionCap);
    EXPECT_GT(fs::file_size(events), 0u);
    EXPECT_LE(fs::file_size(old), kAttributionCap);
    EXPECT_GT(fs::file_size(old), kAttributionCap / 2);
    std::vector<std::string> kept = Lines(old);
    for (const std::string& line : Lines(events)) kept.push_back(line);
    for (size_t at = 0; at < kept.size(); ++at) {
        const nlohmann::json event = nlohmann::json::parse(kept[at]);
        ASSERT_EQ(event["parameters"]["number"], std::to_string(sent - int(kept.size() - 1 - at)));
    }
}

}  // namespace
}  // namespace corvenly
