#include <gtest/gtest.h>

#include "engine/platform/Screenshot.h"
#include "engine/render/Stage.h"
#include "engine/scene/Service.h"
#include "support/GameTest.h"

namespace corvenly {
namespace {

constexpr glm::ivec2 kFullHd{1080, 1920};

class SceneChangesTest : public GameTest {
protected:
    /// Over a few frames a few tenths of a second apart, the scene filmed only where it changed is the scene filmed
    /// whole, to the pixel.
    void ExpectEachFrameAsFilmedWhole(const char* where) {
        for (int frame = 0; frame < 8; ++frame) {
            driver->Wait(frame % 2 == 0 ? 0.05f : 0.3f);
            // The screen's pictures are left out: a picture whose size changes is rasterised anew when drawn twice
            // in a frame.
            Stage& stage = Service<Stage>();
            const auto painters = std::exchange(stage.painters, {});
            const FilmScreenshots shots = TakeScreenshotFilmedBothWays(kFullHd);
            stage.painters = painters;
            size_t differing = 0;
            for (size_t i = 0; i < shots.whole.pixels.size(); ++i)
                differing += !(shots.changed.pixels[i] == shots.whole.pixels[i]);
            EXPECT_EQ(differing, 0u) << where << ", frame " << frame;
            if (differing > 0) {
                shots.changed.SavePng(folder.path() / "changed.png");
                shots.whole.SavePng(folder.path() / "whole.png");
                return;
            }
        }
    }
};

TEST_F(SceneChangesTest, TheFairgroundWhereOnlyAFewThingsMoveAndABattleLookAsFilmedWhole) {
    Start(GameMode::target);
    TakeScreenshot({}, kFullHd);
    ExpectEachFrameAsFilmedWhole("the opening page");
    driver->Tap("btn_Play");
    driver->Wait(3);
    ExpectEachFrameAsFilmedWhole("a battle");
}

}  // namespace
}  // namespace corvenly
