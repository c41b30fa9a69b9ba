#include "engine/platform/IdleCode.h"

#include <gtest/gtest.h>

#include "engine/platform/Screenshot.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"
#include "support/PathComparison.h"
#include "support/Showcase.h"

namespace corvenly {
namespace {

using IdleCodeTest = EngineTest;

// The code generator's code goes back once a frame has been drawn, and the programs compiled after it, for the other
// drawing path, run code read back from the file: the two paths' pictures of the next frame agree as they always do.
TEST_F(IdleCodeTest, GoesBackAndIsReadAgainForTheNextPrograms) {
    AddScene(BuildShowcase);
    Wait(0.7f);
    Time::SetScale(0);
    TakeScreenshot();  // a frame for time's stop to settle
    TakeScreenshot();
    const long resident = IdleCode::ResidentKilobytes();
    if (resident == 0) GTEST_SKIP() << "the display driver has no code generator of its own";

    IdleCode code;
    code.Release();
    EXPECT_LT(IdleCode::ResidentKilobytes(), 1024) << "of " << resident << " kB";

    const PathScreenshots both = TakeScreenshotOnBothPaths();
    const PathComparison same = ComparePaths(both.card.pixels, both.software.pixels, Screenshot::kWidth);
    EXPECT_TRUE(same.holds()) << same.Describe();
    const auto lit =
        std::ranges::count_if(both.software.pixels, [](Pixel pixel) { return pixel.r + pixel.g + pixel.b > 0; });
    EXPECT_GT(lit, std::ssize(both.software.pixels) / 2) << "the frame was drawn";
    EXPECT_GT(IdleCode::ResidentKilobytes(), 0) << "the second path's programs were compiled";
    Time::SetScale(1);
}

}  // namespace
}  // namespace corvenly
