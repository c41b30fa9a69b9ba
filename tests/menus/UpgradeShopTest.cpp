/*
 * Plays through the upgrade shop of the ball mode and the offers around it, following every change
 * to the wallet by exact sums. Tests set the wallet and the completed level in the record, tap
 * rows or prompts, and often restart to prove that the result was stored. Some switch to the
 * target mode, which shares the same record.
 */
#include "ballmode/BallLevelTest.h"
#include "engine/platform/Browser.h"
#include "engine/ui/Ui.h"
#include "framework/ui/AddMoneyTween.h"

namespace corvenly {
namespace {

using testing::ElementsAre;

class UpgradeShopTest : public BallLevelTest {
protected:
    void StartWith(float wallet, int completeLevel = 0, GameMode mode = GameMode::ball) {
        Start(mode, [=](SaveData& record) {
            record.CurrentMoney = wallet;
            record.completeLevel = completeLevel;
        });
    }

    /// The value and the price of each row.
    static std::vector<std::string> rows() {
        const auto row = [](const Ref<Text>& value, const Ref<Text>& price) {
            return value->text() + " for " + price->text();
        };
        return {row(hub().currentMoneyperText, hub().currentMoneyperCostText),
                row(hub().currentShizixingperText, hub().currentShizixingperCostText),
                row(hub().currentXIAOQIUNumText, hub().currentXIAOQIUNumCostText)};
    }

    // The assertion leaves only this helper when the panel does not open; the test that called it
    // continues.
    void WinAndCollect() {
        PlayArmed();
        BreakLastStone();
        ASSERT_TRUE(Opens(kSuccess));
        driver->Tap("btn_Get");
    }
};

TEST_F(UpgradeShopTest, UpgradesAndPricesLastAcrossARestartAndReachTheLevel) {
    StartWith(12000);
    EXPECT_THAT(rows(), ElementsAre("10 for 100", "0 for 100", "30 for 100"));
    // Prices rise by 100 with each purchase. Ten taps cost 100 + 200 + ... + 1000 = 5500, twice
    // over, and two taps on the last row cost 300, so 12000 - 11300 = 700 remain.
    for (const auto& [button, times] :
         {std::pair{"addmoneyButton", 10}, {"addShizixingButton", 10}, {"addXiaoqiuNumButton", 2}})
        for (int i = 0; i < times; ++i) driver->Tap(button);

    // The first pass reads the shop as the taps left it, the second after a restart, from the
    // stored record.
    for (int run = 0; run < 2; ++run) {
        if (run == 1) Restart();
        EXPECT_THAT(rows(), ElementsAre("21 for 1100", "11 for 1100", "32 for 300"));
        EXPECT_EQ(int(game().addShizixingPersentReal * 100), 11);
        ExpectWallet(700);
    }
    PlayArmed();
    EXPECT_EQ(game().BulletNumber(), 32);
    BreakLastStone();
    // The 700 left over plus 21, the value the first row was raised to.
    EXPECT_EQ(hud().moneyText->text(), "721");
}

TEST_F(UpgradeShopTest, AShortWalletOpensTheOfferWhichPaysEveryTime) {
    StartWith(100, 3);
    driver->Tap("addmoneyButton");
    ExpectWallet(0);
    driver->Tap("addmoneyButton");
    ASSERT_TRUE(Opens("AddMoneyPanle"));
    EXPECT_THAT(driver->texts(), testing::Contains("10600"));
    EXPECT_EQ(Played("金币不足"), 1);
    driver->Tap("btn_No");
    // The one purchase that was paid for; the refused offer must not raise the level.
    EXPECT_EQ(save().addMoneyLevel, 1);
    ExpectWallet(0);

    driver->Tap("addmoneyButton");
    ASSERT_TRUE(Opens("AddMoneyPanle"));
    driver->Tap("btn_Yes");
    WatchAd();
    // The reward of 10600 counts from the moment it is granted, not when the notes land, so this
    // tap can already buy at 200 and leave 10400.
    driver->Tap("addmoneyButton");  // while the notes are still in the air
    driver->Wait(3);
    ExpectWallet(10400);

    // With isPublish off, Yes pays without an ad. The huge price forces the offer although the
    // wallet holds 10400, and 10400 + 10600 gives 21000.
    game().isPublish = false;
    game().buyxiaoqiuNumCost = 99999;
    driver->Tap("addXiaoqiuNumButton");
    ASSERT_TRUE(Opens("AddMoneyPanle"));
    driver->Tap("btn_Yes");
    EXPECT_EQ(FindComponents<AddMoneyTween>().size(), 1u);
    driver->Wait(3);
    ExpectWallet(21000);
}

TEST_F(UpgradeShopTest, ReturningToTheMenuUndoesNoPurchase) {
    StartWith(500);
    driver->Tap("addShizixingButton");
    // Entering the menu again must not bring back the wallet from before the purchase.
    hub().Enter(false);
    ExpectWallet(400);
}

TEST_F(UpgradeShopTest, TheRatePromptFollowsLevelTwentyAndItsRewardIsKept) {
    settings.sdk.storeUrl = "https://store.example";
    StartWith(0, 19);
    WinAndCollect();
    ASSERT_TRUE(Opens("RatePanel"));
    // The reward is out of reach until Yes has opened the store page.
    EXPECT_FALSE(driver->CanTap("btn_Get"));
    driver->Tap("btn_Yes");
    EXPECT_THAT(Service<Browser>().opened(), ElementsAre(testing::HasSubstr("/store/apps/details?id=")));
    driver->Tap("btn_Get");
    driver->Wait(3);
    // 10 for the last stone, 1300 for the win and 2000 for the rating.
    ExpectWallet(10 + 1300 + 2000);
    ExpectCleanMenu();

    // Paid once in the record's life: neither this run nor the next asks again.
    for (int run = 0; run < 2; ++run) {
        hub().Enter(false);
        driver->Wait(0.5f);
        EXPECT_EQ(driver->topPanel(), "");
        ExpectWallet(3310);
        Restart();
    }
}

TEST_F(UpgradeShopTest, RatingInTheTargetModeAddsToTheStoredWallet) {
    StartWith(70, 20, GameMode::target);
    // The first round refuses, so the next run asks again; the second accepts and takes the
    // reward, after which a new run stays quiet.
    for (const auto& taps : {std::vector{"btn_No"}, {"btn_Yes", "RewardObj/btn_Get"}}) {
        hub().Enter(false);
        ASSERT_TRUE(Opens("RatePanel"));
        for (const char* button : taps) driver->Tap(button);
        EXPECT_EQ(driver->topPanel(), "");
        // Once in a run, whatever the answer: a weapon-buy tap or a return to the menu does not ask again.
        hub().Enter(false);
        driver->Wait(0.5f);
        EXPECT_EQ(driver->topPanel(), "");
        Restart();
    }
    hub().Enter(false);
    driver->Wait(0.5f);
    EXPECT_EQ(driver->topPanel(), "");
    // The wallet is read in the ball mode: the 70 from the record plus the reward of 2000 earned
    // in the target mode.
    Start(GameMode::ball);
    ExpectWallet(2070);
}

TEST_F(UpgradeShopTest, TheAirdropOverTheShopGivesAWeaponForTheTargetMode) {
    StartWith(0);
    driver->Tap("btn_Airdrop");
    ASSERT_TRUE(Opens("RookiePanel"));
    driver->Tap("btn_AdFree");
    WatchAd();
    driver->Wait(0.5f);
    EXPECT_FALSE(driver->CanTap("btn_Airdrop"));
    Start(GameMode::target);
    // Weapon 1 was given in the ball mode and is already selected when the target mode starts.
    EXPECT_EQ(save().nowSelectWeapon, 1);
    driver->Tap("btn_Play");
    EXPECT_EQ(driver->topPanel(), "BattlePanel");
}

TEST_F(UpgradeShopTest, TheSettingsPageLeadsBackToTheShop) {
    StartWith(0);
    driver->Tap("btn_Setting");
    EXPECT_FALSE(driver->CanTap("btn_Play") || driver->CanTap("addmoneyButton"));
    driver->Tap("btn_Stage");
    EXPECT_TRUE(driver->CanTap("btn_Play") && driver->CanTap("addmoneyButton"));
}

}  // namespace
}  // namespace corvenly
