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

/// Levels `first`, `first + stride` and so on, each from a new record. The starter weapons take turns.
struct Sweep {
    int seed;
    int first;
    int stride;
};

/// A sample by default; every level on three seeds when CORVENLY_SOAK is set.
std::vector<Sweep> Sweeps() {
    std::vector<Sweep> sweeps;
    if (!Soaking()) return {{1, 1, 21}, {2, 8, 21}, {3, 11, 21}};
    constexpr int kStride = 20;
    for (int seed = 1; seed <= 3; ++seed)
        for (int first = 1; first <= kStride; ++first) sweeps.push_back({seed, first, kStride});
    return sweeps;
}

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
    for (int row = GetParam().first; row <= kLevels; row += GetParam().stride) {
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

INSTANTIATE_TEST_SUITE_P(Levels, LevelSweep, testing::ValuesIn(Sweeps()), [](const auto& info) {
    return fmt::format("Seed{}From{}", info.param.seed, info.param.first);
});

}  // namespace
}  // namespace corvenly
