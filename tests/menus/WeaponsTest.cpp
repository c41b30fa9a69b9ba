/*
 * Covers the weapon page, where cards are collected, levelled and bought, and the panels that lend
 * or give a weapon. Tests change cards and money directly, then scroll to a cell, tap it and
 * compare its labels with the record. Those that enter a battle also check the weapon in hand, as
 * an offer has to update the record and the running game alike.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"
#include "framework/data/DataManager.h"
#include "menus/CardsTest.h"
#include "menus/weapons/WeaponOffers.h"
#include "menus/weapons/WeaponPicture.h"
#include "targetmode/weapons/WeaponScript.h"

namespace corvenly {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class Weapons : public CardsTest {
protected:
    static std::string Label(const WeaponItem& cell) {
        return cell.levelUp_bg->object().At("Text").Need<Text>().text();
    }
    static bool Filming(int weapon) { return WeaponPanel::Find().display(weapon).object().activeSelf(); }

    // Goes to the stage tab first, so it works from whichever menu page the test was on.
    void StartBattle() {
        driver->Tap("btn_Stage");
        driver->Tap("btn_Play");
        driver->Wait(2.5f);
    }
};

TEST_F(Weapons, LevelUpsSpendCardsUpToLevelFive) {
    Start();
    const WeaponData& row = WeaponCards::Row(1);
    const WeaponLevelUpData& step = DataManager::Instance().list_WeaponLevelUpData[1];
    // A reference into the record, so the checks below see each level-up as it happens. It is not
    // used after the restart.
    const CardData& card = *WeaponCards::Saved(1);
    // Counting from 1 adds one card fewer than the first level-up asks for, which must leave the
    // button off.
    for (int i = 1; i < row.TotalCards; ++i) WeaponCards::AddOne(1);
    EXPECT_FALSE(ScrollTo(1).levelUpBtn->interactable);

    WeaponCards::AddOne(1);
    WeaponItem& cell = ScrollTo(1);
    Tap(*cell.levelUpBtn);
    EXPECT_EQ(card.CurrentCardLevel, 2);
    EXPECT_EQ(card.CurrentCardNumber, row.TotalCards - step.CostCards);
    EXPECT_EQ(cell.text_Bullet->text(), std::to_string(row.Bullet + step.AddedBullet));
    EXPECT_FALSE(cell.levelUpBtn->interactable);

    // Five steps' worth of cards and three level-ups, from 2 to 5, leave two steps' worth unspent
    // at the top level.
    for (int i = 0; i < 5 * step.CostCards; ++i) WeaponCards::AddOne(1);
    ScrollTo(1);
    for (int i = 0; i < 3; ++i) Tap(*cell.levelUpBtn);
    EXPECT_EQ(Label(cell), "Max");
    EXPECT_FALSE(cell.levelUpBtn->interactable);
    // Going from level 1 to level 5 takes four steps, each adding the same power.
    EXPECT_EQ(card.CurrentCardPower, row.Power + 4 * step.AddedPower);
    EXPECT_EQ(card.CurrentCardNumber, 2 * step.CostCards);

    Restart();
    EXPECT_EQ(Label(ScrollTo(1)), "MAX");
}

TEST_F(Weapons, APurchaseMakesTheCardAndIsPaidOnce) {
    Start();
    // The first card of weapon 9 also puts it among the owned ones, which the list below relies
    // on.
    WeaponCards::AddOne(9);
    WeaponItem& cell = ScrollTo(5);
    const int price = WeaponCards::Row(5).Money;
    EXPECT_EQ(Label(cell), "Lock");

    save().SetMoney(price - 1);
    Tap(*cell.btn_Buy);
    driver->Wait(0.3f);
    EXPECT_THAT(driver->texts(), Contains(DataManager::Instance().GetLocalText("1047")));
    EXPECT_FALSE(WeaponCards::Owned(5));

    // Enough for two purchases, so a second charge would go through and show up in the balance.
    save().SetMoney(2 * price);
    Tap(*cell.btn_Buy);
    EXPECT_FALSE(cell.btn_Buy->object().activeSelf());
    // The button is hidden by now, so its handler is called directly to stand for a second tap.
    cell.btn_BuyClick();
    EXPECT_EQ(save().money(), price);
    // Weapon 5 comes before 9 although it was bought later: the list is kept in order of index.
    EXPECT_THAT(save().List_WeaponGot.items(), ElementsAre(0, 1, 2, 3, 5, 9));
    EXPECT_EQ(WeaponCards::Saved(5)->CurrentCardLevel, 1);

    StartBattle();
    EXPECT_EQ(game().script_nowWeapon->id, 5);
    EXPECT_GT(game().BulletNumber(), 0);
}

TEST_F(Weapons, ALockedCellShowsCardsThatCameWhileThePageWasClosed) {
    Start();
    EXPECT_EQ(Label(ScrollTo(4)), "Lock");
    driver->Tap("btn_Trophy");
    for (int i = 0; i < WeaponCards::Row(4).TotalCards; ++i) WeaponCards::AddOne(4);
    const WeaponItem& cell = ScrollTo(4);
    EXPECT_EQ(Label(cell), "LEVEL UP");
    EXPECT_TRUE(cell.levelUpBtn->interactable);
    EXPECT_EQ(cell.cardSlider->value(), 1);
}

TEST_F(Weapons, OnlyWeaponsInViewAreFilmed) {
    Start();
    // While the page is closed its cells hold no display at all; they get one only when they come
    // into view.
    EXPECT_EQ(WeaponPanel::Find().WeaponContent->GetInChildren<WeaponDisplay>(), nullptr);
    ScrollTo(21);
    EXPECT_TRUE(Filming(21));
    EXPECT_FALSE(Filming(0));

    // An offer that closes leaves the picture to a cell that shows the same weapon.
    ScrollTo(1);
    Push(UIPanelType::RookiePanel);
    driver->Tap("btn_No");
    driver->Wait(0.3f);
    EXPECT_TRUE(Filming(1));
    driver->Tap("btn_Stage");
    EXPECT_EQ(WeaponPanel::Find().WeaponContent->GetInChildren<WeaponDisplay>(), nullptr);
}

// Offers

TEST_F(Weapons, ATriedWeaponIsOnlyLent) {
    Start();
    StartBattle();
    Push(UIPanelType::TryWeaponPanel);
    EXPECT_TRUE(game().CantMoveScreen);
    driver->Tap("btn_AdFree");
    WatchAd();
    driver->Wait(0.5f);
    EXPECT_EQ(game().script_nowWeapon->id, 4);
    // The weapon is in hand for this battle, but no ownership is recorded.
    EXPECT_FALSE(WeaponCards::Owned(4));
    EXPECT_FALSE(game().CantMoveScreen);
    EXPECT_EQ(driver->topPanel(), "BattlePanel");
}

TEST_F(Weapons, SuperWeaponsAreKeptOneAnAdUntilNoneIsLeft) {
    Start();
    StartBattle();
    // The player starts with four weapons, so each ad must bring the count to 5, 6 and 7.
    for (int owned = 5; owned <= 7; ++owned) {
        const int offered = Push<SuperWeaponPanel>(UIPanelType::SuperWeaponPanel).WeaponIndex;
        driver->Tap("btn_AdFree");
        WatchAd();
        driver->Wait(0.5f);
        EXPECT_EQ(save().List_WeaponGot.size(), owned);
        EXPECT_EQ(save().nowSelectWeapon, offered);
        EXPECT_EQ(game().script_nowWeapon->id, offered);
        EXPECT_EQ(WeaponCards::Saved(offered)->CurrentCardLevel, 1);
    }
    // With no weapon left to offer, neither panel may open, and neither may leave the screen
    // locked.
    for (const UIPanelType offer : {UIPanelType::SuperWeaponPanel, UIPanelType::TryWeaponPanel}) {
        Push(offer);
        EXPECT_EQ(driver->topPanel(), "BattlePanel");
        EXPECT_FALSE(game().CantMoveScreen);
    }
}

TEST_F(Weapons, RefusingTheSuperWeaponAfterABattleLeadsToTheFailPanel) {
    Start();
    StartBattle();
    // The panel acts on the game state, so it is set to Fail before the push.
    game().gameState = GameState::Fail;
    Push(UIPanelType::SuperWeaponPanel);
    EXPECT_FALSE(driver->CanTap("btn_AdFree"));
    driver->Tap("btn_No");
    EXPECT_EQ(driver->topPanel(), "FailPanel");
}

TEST_F(Weapons, TheAskingPanelGrantsNothingAndStaysUntilTheNo) {
    Start();
    Push(UIPanelType::OpenBoxADAskPanel);
    driver->Tap("btn_AdFree");
    WatchAd();
    // Still the four weapons from the start, even after a full ad.
    EXPECT_EQ(save().List_WeaponGot.size(), 4);
    driver->Tap("btn_No");
    EXPECT_EQ(driver->topPanel(), "");
}

TEST_F(Weapons, TheFreeWeaponComesWithOneCardAndIsSelected) {
    Start();
    // Copied before the tap, since the panel closes with it.
    const int won = Push<GetNewWeaponPanel>(UIPanelType::GetNewWeaponPanel).random;
    driver->Tap("btn_YES");
    EXPECT_GE(won, 4);
    EXPECT_EQ(WeaponCards::Saved(won)->CurrentCardNumber, 1);
    StartBattle();
    EXPECT_EQ(game().script_nowWeapon->id, won);
}

}  // namespace
}  // namespace corvenly
