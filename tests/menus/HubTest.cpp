/*
 * Works the home screen's tabs, header, coin bursts, ranking and trophies by taps, and compares
 * what shows with the saved record. A test starts from a new or prepared record, makes its change
 * through the hub or the save, and reads the result from open pages, texts, sprites or positions.
 */
#include "engine/ui/Ui.h"
#include "framework/ui/TipsPanel.h"
#include "menus/MenuTest.h"
#include "menus/trophies/TrophyItem.h"

namespace corvenly {
namespace {

using HubTest = MenuTest;
using testing::ElementsAre;

TEST_F(HubTest, EachTabShowsItsPageAlone) {
    Start();
    // Shop comes twice in a row to show that tapping the tab of the open page leaves that page
    // open.
    for (const std::string name : {"Trophy", "Shop", "Shop", "Setting", "Weapon", "Stage"}) {
        driver->Tap("btn_" + name);
        driver->Wait(0.3f);
        EXPECT_THAT(openPages(), ElementsAre(name + "Panel"));
    }
}

TEST_F(HubTest, TheTabsTakeNoTapOnceABattleHasBegun) {
    Start();
    // The place is measured while the tab still shows, so that the later tap goes to the bare
    // point whatever has become of the button.
    const Vec2 tab = ScreenRect(hub().btn_Shop->rectTransform()).center();
    driver->Tap("btn_Play");
    driver->Tap(tab);
    EXPECT_THAT(openPages(), ElementsAre());
}

TEST_F(HubTest, TheHeaderFollowsTheRecordAndABurstGoesBackToThePool) {
    Start(GameMode::target, [](SaveData& record) { record.SetMoney(40); });
    save().SetPlayerName("Mirel");
    save().SetNowRank(77);
    hub().AddMoney(60, false, 5);
    for (const char* text : {"Mirel", "NO.77", "100"}) EXPECT_TRUE(reads(text)) << text;

    const GameObject& burst = hub().tr_AddMoneyPanel->child(0);
    driver->Wait(1);
    EXPECT_LT(glm::distance(burst.GetInChildren<Image>()->object().position(), hub().flyPos->position()), 0.01f);
    driver->Wait(1.5f);
    // The burst is switched off but not destroyed, which is why the reference taken above can
    // still be read.
    EXPECT_FALSE(burst.activeSelf());

    // With 100 coins, a cost of 101 is refused and takes nothing, since the cost of 100 right
    // after it succeeds and leaves 0.
    EXPECT_FALSE(hub().CostMoney(101));
    EXPECT_EQ(TipsPanel::tipsStr(), "Your money is not enough");
    EXPECT_TRUE(hub().CostMoney(100));
    EXPECT_EQ(save().money(), 0);
}

TEST_F(HubTest, CoinsForAnAdBurstFromTheButtonThatAskedForIt) {
    Start();
    driver->Tap("btn_OnlineRevenue");
    driver->Wait(0.5f);
    // The position is copied before the tap, because the panel with the button closes once the ad
    // has paid.
    const Vec3 button = FindObject("btn_AD")->position();
    driver->Tap("btn_AD");
    WatchAd();
    EXPECT_LT(glm::distance(hub().tr_AddMoneyPanel->child(0).position(), button), 0.1f);
}

TEST_F(HubTest, TheRankingOpensByItselfAtTwentyNewStars) {
    for (const int stars : {19, 20}) {
        Start(GameMode::target, [stars](SaveData& record) { record.list_LevelStarCount.assign(size_t(stars), 1); });
        EXPECT_EQ(driver->topPanel(), stars == 20 ? "RankPanel" : "");
    }
}

TEST_F(HubTest, OnlyAWonTrophyPaysAndOnlyWhileItHasCharge) {
    const TrophyData& trophy = PackagedTables().list_TrophyData[1];
    Start();
    driver->Tap("btn_Trophy");
    EXPECT_FALSE(driver->CanTap("button_AddMoney"));
    driver->Tap("btn_Stage");

    save().List_TrophyGet[1] = true;
    const int before = save().money();
    driver->Tap("btn_Trophy");
    // The button wears green while it pays, and grey while a press would only offer the refill.
    const TrophyItem& cell = *FindObject("button_AddMoney")->parent()->GetInParent<TrophyItem>();
    const auto face = [] { return FindObject("button_AddMoney")->Need<Image>().sprite; };
    EXPECT_EQ(face(), cell.sprite_Pays);
    // The last of these presses finds too little charge and brings the refill offer instead of
    // coins. With a Time of 300, for example, five presses pay four times.
    for (int i = 0; i < trophy.Time / 60; ++i) driver->Tap("button_AddMoney");
    EXPECT_EQ(save().money(), before + (trophy.Time / 60 - 1) * trophy.Money);
    ASSERT_EQ(driver->topPanel(), "RefreshTrophyPanel");
    EXPECT_EQ(face(), cell.sprite_Charging);

    const int missing = save().List_TrophyTime[1];
    driver->Wait(2);
    // The missing charge shrinks by one for each second, even while the offer is open.
    EXPECT_EQ(save().List_TrophyTime[1], missing - 2);
    driver->Tap("btn_AD");
    WatchAd();
    EXPECT_EQ(save().List_TrophyTime[1], 0);
    EXPECT_EQ(driver->topPanel(), "");
    driver->Frames();
    EXPECT_EQ(face(), cell.sprite_Pays);
}

}  // namespace
}  // namespace corvenly
