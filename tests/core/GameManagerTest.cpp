/*
 * Checks revenue over scaled time, and how saved cards relate to the cards in the runtime table.
 */
#include "support/GameTest.h"

namespace corvenly {
namespace {

using GameManagerTest = GameTest;

TEST_F(GameManagerTest, OnlineRevenueGrowsEveryMinuteThatTimeRuns) {
    Start(GameMode::plane);
    driver->Wait(58);
    // 58 seconds have passed. The five at scale zero do not count, and two more reach the full
    // minute: 200 becomes 260.
    Time::SetScale(0);
    driver->Wait(5);
    EXPECT_EQ(game().OnlineRevenue, 200);
    Time::SetScale(1);
    driver->Wait(2);
    EXPECT_EQ(game().OnlineRevenue, 260);
}

TEST_F(GameManagerTest, TheRuntimeTableSharesASavedCardUntilABoxReplacesIt) {
    Start();
    EXPECT_THAT(save().List_WeaponGot.items(), testing::ElementsAre(0, 1, 2, 3));
    ASSERT_EQ(game().allCardRTData.size(), GameManager::cardName.size());
    const CardData& saved = *save().AllGotcardsData.at("smg1");

    game().UpdataCardData("smg1", 4, 30, 9, 2, 0.5f, false, true, true);
    // The update before this reached the saved card through the shared object. Opening the box
    // puts another object in the table, so the save keeps 4 while the table shows 3.
    game().OpenBoxUpdateCardData({{"smg1", 3}}, {});
    EXPECT_EQ(saved.CurrentCardNumber, 4);
    EXPECT_EQ(saved.CurrentBulletNumber, 30);
    EXPECT_FALSE(saved.IsMAXLevel);
    EXPECT_EQ(game().allCardRTData.at("smg1")->CurrentCardNumber, 3);

    Restart();
    EXPECT_EQ(save().List_WeaponGot.size(), 4);
    EXPECT_EQ(game().allCardRTData.at("smg1")->CurrentCardPower, 9);
}

}  // namespace
}  // namespace corvenly
