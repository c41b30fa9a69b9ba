#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Prelude.h"

namespace corvenly {

/// A bare engine with an empty scene. The test fails if an error escapes a notice.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void TearDown() override { EXPECT_EQ(Log::escapedErrors(), expectedErrors); }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.Frame(kFrame);
    }
    void Wait(float seconds) { Frames(int(std::lround(seconds / kFrame))); }

    Engine engine;
    int expectedErrors = 0;
};

}  // namespace corvenly
