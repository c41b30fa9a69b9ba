#include "engine/platform/Screenshot.h"
#include "targetmode/BattleTest.h"

namespace corvenly {
namespace {

constexpr int kLevels = 200;
constexpr int kEasyLevels = 20;
constexpr int kFramesPerSample = 200;

bool Soaking() {
    return std::getenv("CORVENLY_SOAK") != nullptr;
}

/// Levels `first`, `first + kSampleStride` and so on, each from a new record; every level from 1 when
/// CORVENLY_SOAK is set. The list of cases stays the same either way, since the test runner lists them once.
struct Sweep {
    int seed;
    int first;
};

constexpr int kSampleStride = 21;
const Sweep kSweeps[] = {{1, 1}, {2, 8}, {3, 11}};

class LevelSweep : public BattleTest, public testing::WithParamInterface<Sweep> {
protected:
    /// The share of the level's score that the bot reached.
    float PlayLevel(int row, int weaponIndex) {
        Quit();
        std::filesystem::remove_all(folder.path());
        settings.engine.seed = uint64_t(GetParam().seed * 1000 + row);
        Enter(weaponIndex, row);
        EXPECT_EQ(game().nowLevel, row);
        driver->runFrame = [this, frame = 0]() mutable {
            if (frame++ % kFramesPerSample != 0) return driver->game().engine().Frame(Driver::kFrame);
            const Screenshot shot = TakeScreenshot();
            EXPECT_LE(shot.drawCalls, 200);
            EXPECT_LE(shot.triangles, 40'000);
        };
        driver->Autoplay();
        return float(game().NowScore()) / float(game().LevelScore);
    }
};

TEST_P(LevelSweep, AStarterWeaponWinsNineInTenAndGetsThreeStarsEarlyOn) {
    int played = 0, won = 0, easy = 0, easyStarred = 0;
    const int first = Soaking() ? 1 : GetParam().first, stride = Soaking() ? 1 : kSampleStride;
    for (int row = first; row <= kLevels; row += stride) {
        const int weaponIndex = (row + GetParam().seed) % 4;
        SCOPED_TRACE(fmt::format("level {}, weapon {}", row, weaponIndex));
        const float share = PlayLevel(row, weaponIndex);
        ++played;
        won += driver->topPanel() == "SuccessPanel";
        easy += row <= kEasyLevels;
        easyStarred += row <= kEasyLevels && share >= BattlePanel::kGoalShares.back();
        if (Soaking())
            fmt::print("level {} weapon {}: {:.0f} % with {} shots left after {:.0f} s\n", row, weaponIndex,
                       share * 100, game().BulletNumber(), Time::unscaledNow());
    }
    EXPECT_GE(won * 10, played * 9);
    EXPECT_GT(easyStarred * 2, easy);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSweep, testing::ValuesIn(kSweeps),
                         [](const auto& info) { return fmt::format("Seed{}", info.param.seed); });

}  // namespace
}  // namespace corvenly
