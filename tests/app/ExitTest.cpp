#include "support/GameTest.h"

namespace corvenly {
namespace {

using ExitTest = GameTest;

/// Ends the process from inside a frame, as a display server that goes away does through its error handler.
struct Quitter : Component {
    void Update() override { std::exit(3); }
};

TEST_F(ExitTest, AnExitInTheMiddleOfAFrameEndsTheProcessWithItsOwnCode) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Start();
    driver->Tap("btn_Play");
    driver->Wait(2);
    const auto quitInAFrame = [this] {
        GameObject::Create("Quitter").Add<Quitter>();
        driver->Wait(1);
    };
    EXPECT_EXIT(quitInAFrame(), testing::ExitedWithCode(3), "");
}

}  // namespace
}  // namespace corvenly
