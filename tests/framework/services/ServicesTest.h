#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Prelude.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace corvenly {

/// An engine with a data folder of its own, which can be started again on the same folder. Keeps the log's lines.
class ServicesTest : public testing::Test {
protected:
    static constexpr float kFrame = 0.05f;

    ServicesTest() { NewEngine(); }
    ~ServicesTest() override { EndEngine(); }

    void NewEngine(bool offline = false) {
        EndEngine();
        engine.emplace(EngineSettings{.dataDir = folder, .offline = offline});
        Log::Watch([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine->Frame(kFrame);
    }
    void Wait(float seconds) { Frames(int(std::lround(seconds / kFrame))); }

    /// Whether a line with this text was logged since the last one found.
    bool Logged(std::string_view text) {
        const bool found = std::ranges::any_of(lines, [&](const auto& line) { return line.find(text) != line.npos; });
        if (found) lines.clear();
        return found;
    }
    /// Runs frames until another thread's work has brought the line about.
    bool AwaitLine(std::string_view text) {
        return Eventually([&] {
            Frames();
            return Logged(text);
        });
    }

    const TempFolder temporary;
    const std::filesystem::path folder = temporary.path();
    std::vector<std::string> lines;
    std::optional<Engine> engine;

private:
    void EndEngine() {
        if (!engine) return;
        engine.reset();
        EXPECT_EQ(Log::escapedErrors(), 0);
    }
};

}  // namespace corvenly
