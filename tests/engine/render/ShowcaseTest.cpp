#include "support/Showcase.h"

#include "engine/fracture/Fracturer.h"
#include "engine/platform/Screenshot.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace corvenly {
namespace {

using ShowcaseTest = EngineTest;

// Leaves showcase.png in the folder that TEST_TMPDIR names, for a person to look at.
TEST_F(ShowcaseTest, EverythingDrawsTogetherInAFewCalls) {
    AddScene(BuildShowcase);
    Wait(0.7f);
    const Screenshot shot = TakeScreenshot(testing::TempDir() + "showcase.png");
    EXPECT_GT(Fracturer::Shared().liveFragments(), 1);
    EXPECT_LT(shot.drawCalls, 40);
    EXPECT_LT(shot.triangles, 6000);
    const Pixel sky = shot.At({20, 1900}), grass = shot.At({1060, 1000});
    EXPECT_GT(sky.b, sky.g);
    EXPECT_GT(grass.g, grass.b);
}

}  // namespace
}  // namespace corvenly
