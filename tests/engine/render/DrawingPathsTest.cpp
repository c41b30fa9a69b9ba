#include "engine/platform/Screenshot.h"
#include "engine/render/Surround.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"
#include "support/PathComparison.h"
#include "support/Showcase.h"

namespace corvenly {
namespace {

using DrawingPathsTest = EngineTest;

// The showcase, which has a little of everything drawn, on both paths; and the faults that a path could have, each
// standing in for the software picture.
TEST_F(DrawingPathsTest, BothAgreeButNotWithABlankALackingOrAShiftedPicture) {
    std::map<std::string, GameObject*> parts;  // what a fault leaves out
    AddScene([&parts](GameObject& scene) {
        BuildShowcase(scene);
        for (const char* part : {"Canvas", "Fountain"}) parts[part] = scene.Find(part);
    });
    Wait(0.7f);
    const PathScreenshots both = TakeScreenshotOnBothPaths();
    const PathComparison same = ComparePaths(both.card.pixels, both.software.pixels, Screenshot::kWidth);
    EXPECT_TRUE(same.holds()) << same.Describe();
    EXPECT_GT(same.meanLevels, 0) << "each path smooths the edges its own way";

    const auto shifted = [&](int dx, int dy) {
        std::vector<Pixel> moved = both.software.pixels;
        for (int y = 0; y < Screenshot::kHeight; ++y)
            for (int x = 0; x < Screenshot::kWidth; ++x) {
                const int fromX = std::clamp(x - dx, 0, Screenshot::kWidth - 1);
                const int fromY = std::clamp(y - dy, 0, Screenshot::kHeight - 1);
                moved[size_t(y * Screenshot::kWidth + x)] =
                    both.software.pixels[size_t(fromY * Screenshot::kWidth + fromX)];
            }
        return moved;
    };
    const auto without = [&](const char* object) {
        GameObject& found = *parts.at(object);
        found.SetActive(false);
        TakeScreenshot();  // a frame for the change to settle
        std::vector<Pixel> pixels = TakeScreenshotOnBothPaths().software.pixels;
        found.SetActive(true);
        return pixels;
    };
    const std::pair<const char*, std::vector<Pixel>> faults[] = {
        {"blank", std::vector<Pixel>(both.software.pixels.size(), Pixel{0, 0, 0, 255})},
        {"a pixel to the right", shifted(1, 0)},
        {"a pixel up", shifted(0, -1)},
        {"without the screen's list", without("Canvas")},
        {"without the particles", without("Fountain")},
    };
    for (const auto& [fault, pixels] : faults) {
        const PathComparison comparison = ComparePaths(both.card.pixels, pixels, Screenshot::kWidth);
        EXPECT_FALSE(comparison.holds()) << fault << ": " << comparison.Describe();
    }

    // A scope's dark, deep enough for software drawing to copy the picture under it unsmoothed; time stands still, so
    // that the frames without it are the same.
    Time::SetScale(0);
    Surround& scope = GameObject::Create("Scope").Add<Surround>();
    scope.from = 0.6f;
    scope.inner = scope.outer = 0.8f;
    TakeScreenshot();
    const std::optional<float> clear = SurroundClearRadius(Screenshot::kWidth);
    const PathScreenshots dark = TakeScreenshotOnBothPaths();
    const PathComparison underDark = ComparePaths(dark.card.pixels, dark.software.pixels, Screenshot::kWidth, clear);
    EXPECT_TRUE(underDark.holds()) << underDark.Describe();
    scope.object().SetActive(false);
    const PathComparison undarkened =
        ComparePaths(dark.card.pixels, TakeScreenshotOnBothPaths().software.pixels, Screenshot::kWidth, clear);
    EXPECT_FALSE(undarkened.holds()) << "without the dark: " << undarkened.Describe();
    Time::SetScale(1);
}

}  // namespace
}  // namespace corvenly
