#include <nlohmann/json.hpp>
#include <sstream>

#include "driver/Commands.h"
#include "framework/save/IOHelper.h"
#include "support/GameTest.h"

namespace corvenly {
namespace {

using DriverStateTest = GameTest;

// Reading the record back in order took time that grew with the square of its largest map: minutes for this one.
TEST_F(DriverStateTest, StateGivesAHugeRecordWholeAndAsTheFileHoldsIt) {
    Start();
    constexpr int kCards = 300'000;
    for (int i = 0; i < kCards; ++i) save().AllGotcardsNumber.emplace(std::to_string(i), i);

    std::istringstream in("state\nstate trailing words\n");
    std::ostringstream out;
    ASSERT_TRUE(RunCommands(*driver, in, out));
    std::istringstream answers(out.str());
    std::string first, second;
    ASSERT_TRUE(std::getline(answers, first) && std::getline(answers, second));
    EXPECT_EQ(first, second);

    const nlohmann::json state = nlohmann::json::parse(first);
    EXPECT_EQ(state["gameState"], "Menu");
    EXPECT_EQ(state["save"]["AllGotcardsNumber"].size(), size_t(kCards));
    EXPECT_EQ(state["save"]["AllGotcardsNumber"]["299999"], 299'999);
    EXPECT_NE(first.find(IOHelper::SerializeObject(save())), std::string::npos) << "the record in the file's order";
}

}  // namespace
}  // namespace corvenly
