/*
 * Browses the stage page and its weapon arrows, and checks that the page, the game and the loaded
 * scene agree on one level once things settle. The tests move the list, wait for the load behind
 * it, then call the shared check. Levels count from 0, and StartAt(5) leaves the player on level
 * 6.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "menus/MenuTest.h"
#include "targetmode/levels/TargetManager.h"

namespace corvenly {
namespace {

class StagePageTest : public MenuTest {
protected:
    // All five must hold together: a list that has moved on while the old scene stands, or a black
    // screen not yet fully clear, means the load has not finished.
    void ExpectStandsReady(int level) {
        EXPECT_EQ(page().listView2->nearestIndex(), level);
        EXPECT_EQ(game().nowLevel, level);
        EXPECT_EQ(TargetManager::Instance().Level, level);
        EXPECT_EQ(ActiveSceneIndex(), levels()[size_t(level)].Scene);
        EXPECT_EQ(page().image_BlackScreen->color.a, 0);
    }
};

TEST_F(StagePageTest, BrowsingStopsAtTheFirstUnplayedLevel) {
    StartAt(5);
    ExpectStandsReady(6);
    // Level 9 is asked for, but 6 is the first unplayed one, so the list comes back to it.
    Browse(3);
    driver->Wait(2);
    ExpectStandsReady(6);
    Browse(-3);
    driver->Wait(2);
    ExpectStandsReady(3);
}

TEST_F(StagePageTest, PlayWaitsForALoad) {
    StartAt(5);
    Browse(-1);
    // The tap below only tests something while a load is running, hence the assertion.
    ASSERT_TRUE(driver->WaitUntil([] { return page().loading(); }, 2));
    driver->Tap("btn_Play");
    EXPECT_EQ(game().gameState, GameState::Menu);
    driver->Wait(1);
    ExpectStandsReady(5);
    driver->Tap("btn_Play");
    EXPECT_EQ(game().gameState, GameState::Battle);
}

TEST_F(StagePageTest, OfTwoOverlappingLoadsTheLaterStands) {
    StartAt(150);
    // Its scene differs from those of level 1 and the starting level 151, so neither of them can
    // pass for the right result.
    const int later =
        int(std::ranges::find_if(levels(),
                                 [](const LevelData& row) {
                                     return row.Scene != levels()[1].Scene && row.Scene != levels()[151].Scene;
                                 }) -
            levels().begin());
    for (const int level : {1, later}) {
        page().listView2->MoveToItem(level);
        page().listView2->FinishSnap();
        driver->Wait(0.1f);
    }
    driver->Wait(1);
    ExpectStandsReady(later);
}

TEST_F(StagePageTest, TheBlankFirstCellStrandsNobody) {
    Start();
    Browse(-1);
    driver->Wait(2);
    ExpectStandsReady(0);
    driver->Tap("btn_Play");
    driver->Wait(2);
    EXPECT_GT(game().LevelScore, 0);
    driver->Tap("btn_Back");
    driver->Wait(0.5f);
    Browse(1);
    driver->Wait(2);
    ExpectStandsReady(1);
}

TEST_F(StagePageTest, TheArrowsStepThroughTheOwnedWeapons) {
    Start();
    driver->Tap("btn_Left");
    EXPECT_EQ(save().nowSelectWeapon, 0);
    // Five taps with four weapons owned: the selection stops at index 3 and does not wrap round.
    for (int i = 0; i < 5; ++i) driver->Tap("btn_Right");
    EXPECT_EQ(save().nowSelectWeapon, 3);
    EXPECT_EQ(page().text_WeaponCount->text(), "My Gun 4/4");
    for (size_t i = 0; i < page().list_WeaponModel.size(); ++i)
        EXPECT_EQ(page().list_WeaponModel[i]->activeSelf(), i == 3);

    game().GrantWeapon(9);
    EXPECT_EQ(page().text_WeaponCount->text(), "My Gun 4/5");
    // The arrow goes by the owned weapons, so one step leads from 3 to 9, over the ones not owned.
    driver->Tap("btn_Right");
    Restart();
    EXPECT_TRUE(page().list_WeaponModel[9]->activeSelf());
}

}  // namespace
}  // namespace corvenly
