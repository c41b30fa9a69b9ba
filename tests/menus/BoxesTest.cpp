/*
 * Follows reward boxes from the win that brings them to the cards that come out. Wins are sent as
 * events, the shelf is read back as a short string of filled and free slots, and CollectBox sits
 * through an opening and counts the new cards. Restarts in between show what the saved record
 * keeps, and prepared records put clocks and waiting boxes into states that would take long to
 * play to. The later tests watch the opening panel itself, frame by frame or card by card.
 */
#include "engine/render/Texture.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Ui.h"
#include "framework/core/EventCenter.h"
#include "framework/data/DataManager.h"
#include "menus/CardsTest.h"
#include "menus/rewards/BoxSlots.h"
#include "menus/rewards/CardAnimation.h"
#include "menus/rewards/CountDownTimer.h"
#include "menus/stages/StagePanel.h"
#include "menus/weapons/WeaponPicture.h"

namespace corvenly {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Ge;
using ::testing::Le;

// Both ends are included: a box holds 3, 4, 5 or 6 cards.
const auto kBoxOfCards = AllOf(Ge(3), Le(6));

class Boxes : public CardsTest {
protected:
    static BoxSlots& shelf() { return *StagePanel::Find().boxSlots; }

    /// "x" for a filled slot, "-" for a free one.
    static std::string Slots() {
        std::string shown;
        for (const BoxSlots::Slot& slot : shelf().slots) shown += slot.lockedBox->activeSelf() ? 'x' : '-';
        // Every look at the shelf also checks that its own count agrees with the slots that show a
        // box.
        EXPECT_EQ(shelf().currentBoxIndex(), std::ranges::count(shown, 'x'));
        return shown;
    }

    void Win(int times = 1) {
        // The wins are sent with no frame between them, so several boxes are on their way at once
        // and one wait covers them.
        for (int i = 0; i < times; ++i) EventCenter::Broadcast(EventTypeEnum::Succsses2MainPanel, true);
        driver->Wait(1.1f);
    }
};

TEST_F(Boxes, WinsFillTheLowestFreeSlotAndSlotsSurviveARestart) {
    Start();
    Win(2);
    EXPECT_EQ(Slots(), "xx-");
    Tap(*shelf().slots[0].openButton);
    EXPECT_THAT(CollectBox(), kBoxOfCards);
    EXPECT_EQ(Slots(), "-x-");
    Restart();
    EXPECT_EQ(Slots(), "-x-");
    // The first slot is free and the second filled, so the new box must go in front of the old one
    // and not behind it.
    Win();
    EXPECT_EQ(Slots(), "xx-");
    Restart();
    EXPECT_EQ(Slots(), "xx-");
    Tap(*shelf().slots[1].openButton);
    EXPECT_THAT(CollectBox(), kBoxOfCards);
    Restart();
    EXPECT_EQ(Slots(), "x--");
}

TEST_F(Boxes, ASlotsClockRunsOnWhileTheGameIsClosed) {
    // Slot times are absolute seconds, so they are built from the simulated start and not from the
    // real clock of the machine.
    const int now = int(std::chrono::system_clock::to_time_t(settings.engine.simulatedStart));
    // Closed with 100 s to go on the first slot, and with the third slot's clock run out five seconds ago.
    Start(GameMode::target, [now](SaveData& record) {
        record.List_BoxSlot = {{true, now + 100}, {false, 0}, {true, now - 5}};
    });
    EXPECT_EQ(Slots(), "x-x");
    driver->Tap("btn_Stage");
    // The 100 seconds left in the record show as one minute and forty seconds. A clock that has
    // run out holds -1, not 0 or the -5 that the record would give.
    EXPECT_EQ(shelf().slots[0].timer->countdown1text->text(), "00:01:40");
    EXPECT_EQ(shelf().slots[2].timer->totaltime1, -1);
    Win();
    EXPECT_EQ(Slots(), "xxx");
}

TEST_F(Boxes, AFourthBoxOpensForAnAdAndLeavesTheSlotsFull) {
    Start();
    Win(4);
    driver->Tap("btn_YES");
    WatchAd();
    EXPECT_THAT(CollectBox(), kBoxOfCards);
    EXPECT_EQ(driver->topPanel(), "");
    EXPECT_EQ(Slots(), "xxx");
}

TEST_F(Boxes, BoxesBeyondTheSlotsAreAskedAboutOnceAtTheStartHoweverManyTheRecordHolds) {
    Start(GameMode::target, [](SaveData& record) {
        record.Pending.LevelBoxes = 2;
        // With the largest int here, adding one more box would overflow, and asking once for each
        // box would not end in practice.
        record.Pending.AskedBoxes = std::numeric_limits<int>::max();
    });
    EXPECT_EQ(Slots(), "xxx");
    EXPECT_EQ(driver->topPanel(), "AskOpenBoxPanel");
    driver->Tap("btn_NO");
    driver->Wait(0.5f);
    EXPECT_EQ(driver->topPanel(), "");
}

TEST_F(Boxes, OfflineTheFourthBoxStaysShutButSlotsOpen) {
    settings.engine.offline = true;
    Start();
    Win(4);
    driver->Tap("btn_YES");
    driver->Wait(4);
    EXPECT_EQ(CardsHeld(), 0);
    EXPECT_EQ(Slots(), "xxx");
    Tap(*shelf().slots[2].openButton);
    EXPECT_THAT(CollectBox(), kBoxOfCards);
}

TEST_F(Boxes, SomeOpeningsComeWithAnAdAndStillOpenOnce) {
    Start();
    int ads = 0;
    for (int box = 0; box < 14; ++box) {
        Win();
        // WhitchAd keeps the last reason, so it is cleared before each opening; otherwise one ad
        // would be counted again for the boxes after it.
        game().WhitchAd = 0;
        Tap(*shelf().slots[0].openButton);
        ads += game().WhitchAd == 10;
        EXPECT_THAT(CollectBox(), kBoxOfCards);
        EXPECT_EQ(driver->topPanel(), "");
    }
    // With an ad on rolls of 71 to 99 out of 100, about 4 of 14 openings bring one. The wide range
    // allows for luck but still fails if ads come with none or nearly all.
    EXPECT_THAT(ads, AllOf(Ge(1), Le(9)));
}

// A box can be opened the moment it lands, so its slot shows no clock and no ad to skip one, though the clock runs.
TEST_F(Boxes, TheStageTabRunsAWaitingBoxesClockDownOnceOutOfSight) {
    Start();
    Win();
    const CountDownTimer& clock = *shelf().slots[0].timer;
    driver->Tap("btn_Stage");
    EXPECT_EQ(clock.totaltime1, 1);
    driver->Wait(2.2f);
    EXPECT_EQ(clock.totaltime1, -1);
    driver->Tap("btn_Stage");
    EXPECT_EQ(clock.totaltime1, -1);
    EXPECT_THAT(driver->texts(), Not(Contains(testing::HasSubstr("00:00"))));
    EXPECT_FALSE(driver->CanTap("timer1_Btn"));
    EXPECT_TRUE(driver->CanTap("OpenButton"));
}

TEST_F(Boxes, EachCardLandsOnTheWeaponItShowsAndTapsWaitForTheLast) {
    Start();
    RewardBoxPanel::Open(8);
    const RewardBoxPanel& panel = *UIManager::Instance().GetUI<RewardBoxPanel>(UIPanelType::RewardBoxPanel);
    driver->Wait(1.7f);
    for (int drawn = 1; drawn <= 8; ++drawn) {
        // Waiting for the exact count catches two cards that land together. The tap that follows
        // must not close the panel, not even after the eighth card.
        ASSERT_TRUE(driver->WaitUntil([&] { return CardsHeld() == drawn; }, 0.75f));
        driver->Tap("bg_Btn");
        ASSERT_EQ(driver->topPanel(), "RewardBoxPanel");

        const auto& rows = DataManager::Instance().list_WeaponData;
        // The weapon is looked up by the name on the panel, so the saved card, the picture and the
        // weapons page are compared with what the player reads.
        const WeaponData& row = *std::ranges::find(rows, panel.currentcardName->text(), &WeaponData::Name);
        const CardData& card = *WeaponCards::Saved(row.Id);
        EXPECT_TRUE(WeaponCards::Owned(row.Id));
        EXPECT_EQ(card.CurrentBulletNumber, row.Bullet);
        EXPECT_EQ(panel.currentCardNumber->text(), std::to_string(card.CurrentCardNumber));
        EXPECT_EQ(panel.object().GetInChildren<WeaponPicture>()->image->texture,
                  WeaponPanel::Find().list_RenderWeapon[size_t(row.Id)]);
        EXPECT_TRUE(WeaponPanel::Find().display(row.Id).object().activeSelf());
    }
    // The eight cards are already counted, so this call adds none and serves to close the panel.
    EXPECT_EQ(CollectBox(), 0);
    EXPECT_EQ(driver->topPanel(), "");
}

// Each card's numbers come out of the box with it and are never cut off by the screen's edge on their way.
TEST_F(Boxes, TheCardsInfoStaysOnTheScreenAsItComesOut) {
    Start();
    RewardBoxPanel::Open(3);
    const RewardBoxPanel& panel = *UIManager::Instance().GetUI<RewardBoxPanel>(UIPanelType::RewardBoxPanel);
    int shownFrames = 0;
    // This replaces the driver's frame step, so it has to run the engine's frame itself before it
    // measures what that frame laid out.
    driver->runFrame = [&] {
        driver->game().engine().Frame(Driver::kFrame);
        if (!panel.imageinfo->object().activeInHierarchy()) return;
        ++shownFrames;
        const Rect info = ScreenRect(panel.imageinfo->object().Need<RectTransform>());
        // Clipping to the screen changes a rectangle that sticks out, so equality means that it
        // lies wholly inside.
        EXPECT_EQ(info.Clipped(kScreenRect), info) << "at " << Time::unscaledNow() << " s";
    };
    ASSERT_TRUE(driver->WaitUntil([] { return FindObject("CloseHint") != nullptr; }, 10));
    // Without this, the test would pass even if the info did not show and nothing was measured.
    EXPECT_GT(shownFrames, 60);
    const Vec2 rest = ScreenRect(panel.imageinfo->object().Need<RectTransform>()).center();
    EXPECT_NEAR(rest.x, kScreenWidth / 2.0f, 1);
}

TEST_F(Boxes, TheFreeBoxOpensOnceUnderADoubleTap) {
    Start();
    Push(UIPanelType::FreeBoxPanel);
    // The point is found once, before the first tap, because the button may be gone by the second.
    // Both taps then land on the same spot.
    const Vec2 yes = FindTapPoint("btn_YES").point;
    driver->Tap(yes);
    driver->Tap(yes);
    EXPECT_TRUE(UIManager::Instance().GetUI<RewardBoxPanel>(UIPanelType::RewardBoxPanel)->isShowFreeBox);
    EXPECT_THAT(CollectBox(), kBoxOfCards);
    EXPECT_EQ(driver->topPanel(), "");
}

TEST_F(Boxes, ThePanelCanAlsoRateAndPayALevel) {
    StartAt(4);
    RewardBoxPanel& panel = Push<RewardBoxPanel>(UIPanelType::RewardBoxPanel);
    save().list_LevelStarCount[5] = 3;
    // A score of 6 out of 10 is 60 percent, so two stars replace the three set above. Level 5 pays
    // 110, in line with the 102 and 104 of levels 1 and 2.
    game().LevelScore = 10;
    game().SetNowScore(6);
    const int coins = save().money();
    panel.ResetPanel();
    panel.SetStar();
    panel.SetData();
    driver->Wait(0.1f);
    EXPECT_EQ(save().list_LevelStarCount[5], 2);
    EXPECT_EQ(save().completeLevel, 5);
    EXPECT_EQ(driver->topPanel(), "RatePanel");
    panel.btn_GetClick();
    EXPECT_EQ(save().money(), coins + 110);
}

}  // namespace
}  // namespace corvenly
