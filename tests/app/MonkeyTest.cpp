#include "app/LongPlay.h"
#include "engine/ui/UiQueries.h"
#include "support/GameTest.h"

namespace corvenly {
namespace {

using MonkeyTest = GameTest;

TEST_F(MonkeyTest, ItWinsAndLosesBattles) {
    Start();
    std::set<std::string> seen;
    driver->runFrame = [&] {
        driver->game().engine().Frame(Driver::kFrame);
        seen.insert(driver->topPanel());
    };
    const auto metBoth = [&] { return seen.contains("SuccessPanel") && seen.contains("FailPanel"); };
    for (int minute = 0; minute < 60 && !metBoth(); ++minute) driver->Monkey(60);
    EXPECT_TRUE(metBoth()) << testing::PrintToString(seen);
}

using WayBackTest = GameTest;

/// The button of that name that can be pressed now.
GameObject& Shown(std::string_view name) {
    for (const Pressable& button : Pressables())
        if (button.object->name() == name) return *button.object;
    throw std::runtime_error(fmt::format("no {} on the screen", name));
}

// The way back is read from the screen, so a panel needs no entry in a list to be left: here the close buttons take
// names that no panel has, one that says what it does and ones that say nothing.
TEST_F(WayBackTest, LeavesPanelsWhateverTheirButtonsAreCalled) {
    Start();
    for (const char* name : {"btn_Dismiss", "Shut", "X"}) {
        driver->Tap("btn_Ranking");
        driver->Wait(1);
        ASSERT_EQ(driver->topPanel(), "RankPanel");
        GameObject& close = Shown("btn_Close");
        close.SetName(name);
        EXPECT_TRUE(ReachStagePage(*driver)) << name;
        close.SetName("btn_Close");
    }

    // A result panel with a second choice beside the renamed one.
    driver->Tap("btn_Play");
    driver->Autoplay();
    ASSERT_EQ(driver->topPanel(), "SuccessPanel");
    Shown("btn_Get").SetName("Claim");
    EXPECT_TRUE(ReachStagePage(*driver));
}

struct Careless {
    GameMode mode;
    uint64_t seed;
};

/// Eight seeds a mode, whether soaking or not: the test runner lists the cases once for both forms.
std::vector<Careless> Runs() {
    constexpr uint64_t kSeeds = 8;
    std::vector<Careless> runs;
    for (GameMode mode : {GameMode::target, GameMode::ball, GameMode::plane})
        for (uint64_t seed = 1; seed <= kSeeds; ++seed) runs.push_back({mode, seed});
    return runs;
}

class CarelessPlay : public GameTest, public testing::WithParamInterface<Careless> {};

/// Half an hour of it when soaking, two minutes otherwise. Whatever the monkey leaves on the screen, a player can still
/// tap back to the stage page and play a level to its end; an escaped error fails the test when the game quits.
TEST_P(CarelessPlay, LeavesAGameThatCanStillBePlayed) {
    const int minutes = Soaking() ? 30 : 2;
    settings.engine.seed = GetParam().seed;
    Start(GetParam().mode);
    for (int minute = 0; minute < minutes; ++minute) {
        driver->Monkey(60);
        ASSERT_EQ(Log::escapedErrors(), 0) << "in minute " << minute + 1;
    }
    ASSERT_TRUE(ReachStagePage(*driver));
    EXPECT_TRUE(PlayABattle(*driver));
}

INSTANTIATE_TEST_SUITE_P(Monkey, CarelessPlay, testing::ValuesIn(Runs()), [](const auto& info) {
    return fmt::format("{}Seed{}", EnumName(info.param.mode), info.param.seed);
});

}  // namespace
}  // namespace corvenly
