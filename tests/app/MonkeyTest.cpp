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

}  // namespace
}  // namespace corvenly
