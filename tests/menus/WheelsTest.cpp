/*
 * Spins the menu wheel and the lucky wheel, collects online earnings, and checks that each pays
 * exactly once and only when it should. A test brings up the offer, watches an ad, waits out the
 * spin, then compares the balance with the number under the pointer. Timing is part of what is
 * checked: the money must not move before the wheel has stopped.
 */
#include <set>

#include "engine/ui/Ui.h"
#include "menus/CardsTest.h"
#include "menus/rewards/LuckyWheelPanel.h"
#include "menus/rewards/RewardWheel.h"

namespace corvenly {
namespace {

// How long the tests allow for a spin to end; extra seconds are added where the payout has to be
// in too.
constexpr float kSpinSeconds = 3.4f;

class WheelsTest : public CardsTest {
protected:
    static bool offered() { return hub().wheel->_rewards->activeSelf(); }

    void ShowOffer() {
        while (!offered()) hub().Reward();
        driver->Frames();
    }

    /// What the player reads under the pointer, which is at the top.
    static int PointedAt(const GameObject& wheel) {
        // The sector at the pointer is the one whose text stands highest on the screen. The wheel
        // must hold at least one text.
        const auto height = [](const Text* value) { return value->object().position().y; };
        return std::stoi(std::ranges::max(wheel.GetAllInChildren<Text>(), {}, height)->text());
    }
};

TEST_F(WheelsTest, EachAdSpinsTheMenuWheelWhichPaysTheSectorUnderThePointerOnce) {
    settings.sdk.ads.seconds = 0;
    Start();
    std::set<int> paid;
    // Ends once as many different prizes as sectors have been paid, or after 60 spins at the
    // latest.
    for (int spins = 0; spins < 60 && paid.size() < WheelSpin::kSectors; ++spins) {
        const int before = save().money();
        ShowOffer();
        driver->Tap("btn_Double1");
        WatchAd();
        EXPECT_FALSE(driver->CanTap("btn_Double1"));
        driver->Wait(1);
        // A second request one second into the spin must neither restart it nor pay twice. The
        // wait after it completes the same 3.4 seconds.
        hub().wheel->RotateControl();
        driver->Wait(kSpinSeconds - 1);
        EXPECT_EQ(save().money(), before);

        // The wheel has stopped: the prize is named, and stays on show a moment after it is paid.
        const int shown = PointedAt(*hub().wheel->_imageDraw);
        EXPECT_THAT(driver->texts(), testing::Contains("+" + std::to_string(shown)));
        driver->Wait(1);
        EXPECT_EQ(save().money(), before + shown);
        EXPECT_TRUE(offered());
        EXPECT_THAT(driver->texts(), testing::Contains("+" + std::to_string(shown)));
        driver->Wait(1);
        EXPECT_FALSE(offered());
        paid.insert(shown);
    }
    EXPECT_THAT(paid, testing::ElementsAre(1000, 2200, 4000, 5200, 6000, 8888, 10000));
}

TEST_F(WheelsTest, ASpinStillPaysWhenItsOfferIsClosedInEveryMode) {
    for (GameMode mode : {GameMode::target, GameMode::ball, GameMode::plane}) {
        Start(mode);
        const int before = save().money();
        ShowOffer();
        driver->Tap("btn_Double1");
        WatchAd();
        // A tap away from the wheel closes the offer while it is still turning.
        driver->Tap({60, 60});
        EXPECT_FALSE(offered());
        driver->Wait(kSpinSeconds + 2);
        EXPECT_EQ(save().money(), before + PointedAt(*hub().wheel->_imageDraw));
    }
}

TEST_F(WheelsTest, OnlyADoubledRewardBringsTheOfferAndOnlyByChance) {
    Start();
    std::set<bool> afterDoubling;
    for (int win = 0; win < 12; ++win) {
        // Wins 0, 3, 6 and 9 are collected plainly and the other eight doubled.
        const bool doubled = win % 3 != 0;
        Push(UIPanelType::SuccessPanel);
        driver->Tap(doubled ? "btn_Double" : "btn_Get");
        if (doubled) WatchAd();
        driver->Wait(2);
        if (driver->topPanel() == "AskOpenBoxPanel") driver->Tap("btn_NO");
        driver->Wait(0.4f);
        EXPECT_TRUE(doubled || !offered());
        if (doubled) afterDoubling.insert(offered());
        if (offered()) driver->Tap("btn_NoSpin");
    }
    // Both outcomes have to occur among the doubled wins: some bring the offer and some do not.
    EXPECT_EQ(afterDoubling.size(), 2u);
}

TEST_F(WheelsTest, TheLuckyWheelPaysItsLastSpinForAnAdAndNeverForTheMenuWheels) {
    Start();
    const int before = save().money();
    auto& panel = Push<LuckyWheelPanel>(UIPanelType::LuckyWheelPanel);
    EXPECT_TRUE(game().isPause && game().CantMoveScreen);
    panel.Ad9CallBack();
    EXPECT_FALSE(driver->CanTap("btn_AD"));
    driver->Wait(kSpinSeconds);
    driver->Tap("btn_Again");
    driver->Wait(kSpinSeconds);
    // Two finished spins have paid nothing; the money comes only with the ad.
    EXPECT_EQ(save().money(), before);

    // Read before the ad, as this is the prize the ad must pay.
    const int lucky = PointedAt(*panel.tr_Wheel);
    driver->Tap("btn_AD");
    WatchAd();
    driver->Wait(kSpinSeconds + 1);
    EXPECT_EQ(save().money(), before + lucky);
    EXPECT_EQ(driver->topPanel(), "");
    EXPECT_FALSE(game().isPause || game().CantMoveScreen);

    ShowOffer();
    driver->Tap("btn_Double1");
    WatchAd();
    driver->Wait(kSpinSeconds + 1);
    // Only the menu wheel's own prize is added. A lucky wheel still listening to spins would pay a
    // second time.
    EXPECT_EQ(save().money(), before + lucky + PointedAt(*hub().wheel->_imageDraw));
}

TEST_F(WheelsTest, OnlineEarningsPayOncePlainOrDoubled) {
    for (const auto& [button, coins] : {std::pair("btn_No", 200), {"btn_AD", 400}}) {
        Start();
        const int before = save().money();
        // The first visit collects the 200; the second, in the same run, finds 0 and must leave
        // the balance alone.
        for (const char* shown : {"200", "0"}) {
            driver->Tap("btn_OnlineRevenue");
            driver->Wait(0.4f);
            EXPECT_TRUE(reads(shown));
            driver->Tap(button);
            driver->Frames(2);
            // An ad stops the clock, so a scale of 0 tells that one is showing. The plain button,
            // for one, brings none.
            if (Time::scale() == 0) WatchAd();
            driver->Wait(0.4f);
            EXPECT_EQ(save().money(), before + coins);
            EXPECT_EQ(driver->topPanel(), "");
        }
    }
}

TEST_F(WheelsTest, OfflineNoAdPaysAndEveryOfferStays) {
    settings.engine.offline = true;
    Start();
    const int before = save().money();
    const auto askInVain = [&](std::string_view button) {
        driver->Tap(button);
        // Long enough for a whole spin and its payout, so a late payment would be noticed.
        driver->Wait(kSpinSeconds + 1);
        EXPECT_EQ(save().money(), before);
        EXPECT_TRUE(driver->CanTap(button));
    };
    ShowOffer();
    askInVain("btn_Double1");
    Push(UIPanelType::OnlineRevenuePanel);
    // The panel's name is part of the path because two panels with a btn_AD are open by the end.
    askInVain("OnlineRevenuePanel(Clone)/btn_AD");
    Push(UIPanelType::LuckyWheelPanel);
    // The button cannot be tapped while the wheel turns, so a spin's length passes first.
    driver->Wait(kSpinSeconds);
    askInVain("LuckyWheelPanel(Clone)/btn_AD");
}

}  // namespace
}  // namespace corvenly
