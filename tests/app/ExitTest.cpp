#include "framework/save/IOHelper.h"
#include "framework/save/SaveFile.h"
#include "support/GameTest.h"

namespace corvenly {
namespace {

using ExitTest = GameTest;

/// Ends the process from inside a frame, as a display server that goes away does through its error handler.
struct Quitter : Component {
    void Update() override { std::exit(3); }
};

/// The same, in the frame in which the coin wallet changes: after the change, before the frame's end.
struct QuitOnPayment : Component {
    int coins = 0;
    void OnCreate() override { coins = SaveData::Instance().money(); }
    void Update() override {
        if (SaveData::Instance().money() != coins) std::exit(3);
    }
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

TEST_F(ExitTest, AnExitInTheMiddleOfAFrameSavesWhatWasJustCollected) {
    // The dying copy shares this one's data folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    Start();
    driver->Tap("btn_Shop");
    const int coins = save().money();
    const auto collectAndDie = [this] {
        GameObject::Create("Quitter").Add<QuitOnPayment>();
        driver->Frames(1);
        driver->Tap("btn_Free");
    };
    EXPECT_EXIT(collectAndDie(), testing::ExitedWithCode(3), "");
    EXPECT_EQ(IOHelper::GetData(folder.path() / "Data/Save").value().money(), coins + 300);
}

}  // namespace
}  // namespace corvenly
