/*
 * Checks fifteen offers of a rewarded ad with two parameterised tests that share one table. An
 * entry says how to get from the menu to the offer, which button starts the ad, and by how much a
 * chosen holding must grow. The first test takes that path, taps, watches the ad and compares the
 * holding before and after, twice in the same game where the offer can return. The second takes
 * the same path offline and expects a message and no gain.
 */
#include "ballmode/field/SpwanLittleBoll_2D.h"
#include "ballmode/pieces/ChecklittlebollHit.h"
#include "engine/scene/Random.h"
#include "framework/core/EventCenter.h"
#include "menus/CardsTest.h"
#include "menus/rewards/BoxSlots.h"
#include "menus/rewards/RewardWheel.h"
#include "targetmode/weapons/WeaponScript.h"

namespace corvenly {
namespace {

/// One reason to watch a rewarded ad, and what it is good for.
struct Reason {
    int number;
    GameMode mode;
    /// From the menu to the screen that offers it.
    void (*reach)(Driver&);
    const char* button;
    /// What the player has of the thing that it gives, and how much that should grow.
    int (*holding)();
    int least, most;
    float seconds = 0.6f;  ///< until all of it has arrived
    /// From the reward back to where `reach` starts; null when the offer does not come twice.
    void (*leave)(Driver&) = [](Driver&) {};
};

GameManager& game() {
    return GameManager::Instance();
}

SaveData& save() {
    return SaveData::Instance();
}

template <UIPanelType type>
void Open(Driver& driver) {
    UIManager::Instance().PushPanel(type);
    driver.Wait(0.4f);
}

void Play(Driver& driver) {
    driver.Tap("btn_Play");
    driver.Wait(1.5f);
}

template <UIPanelType type>
void OpenInBattle(Driver& driver) {
    // The second round starts in the battle that the first one left running, so Play must not be
    // repeated there.
    if (game().gameState == GameState::Menu) Play(driver);
    Open<type>(driver);
}

void Win(Driver& driver) {
    Play(driver);
    driver.Autoplay();
    driver.Wait(0.5f);
}

void DeclineWheel(Driver& driver) {
    if (driver.CanTap("btn_NoSpin")) driver.Tap("btn_NoSpin");
}

void RunDry(Driver& driver) {
    if (game().gameState == GameState::Menu) Play(driver);
    game().SetBulletNumber(1);
    driver.Drag({540, 1400}, {540, 300}, 1.5f);
    driver.WaitUntil([&] { return driver.resultShown(); }, 6);
    driver.Wait(0.5f);
}

void DrainTrophy(Driver& driver) {
    // A trophy has to count as won before its button can be tapped. The taps then go on until its
    // charge is used up and a panel comes up.
    save().List_TrophyGet[1] = true;
    driver.Tap("btn_Trophy");
    while (driver.topPanel().empty()) driver.Tap("button_AddMoney");
    driver.Wait(0.4f);
}

void Earn(Driver& driver) {
    game().OnlineRevenue = 200;
    driver.Tap("btn_OnlineRevenue");
    driver.Wait(0.4f);
}

void OfferWheel(Driver& driver) {
    while (!UIController::Instance().wheel->_rewards->activeSelf()) UIController::Instance().Reward();
    driver.Wait(0.4f);
}

template <int count>
void WinBoxes(Driver& driver) {
    // The event is sent directly, so no battle is played. With a count of 4, three boxes fill the
    // slots and one is left to ask about.
    for (int i = 0; i < count; ++i) EventCenter::Broadcast(EventTypeEnum::Succsses2MainPanel, true);
    driver.Wait(1.1f);
}

/// Wins a box, and sets the chances so that opening it comes with an ad.
void WinABoxThatOpensWithAnAd(Driver& driver) {
    WinBoxes<1>(driver);
    // The loop rolls a copy of the shared stream, which leaves the stream itself where it is, and
    // discards one real number at a time until the next roll would be 71 to 99. It comes after the
    // win, so that numbers drawn during the win cannot use up the prepared one.
    constexpr int kLeastWithAd = 71;
    while (RandomStream(Random::stream()).Range(0, 100) < kLeastWithAd) Random::Range(0, 100);
}

void RunOutOfCash(Driver& driver) {
    game().buyxiaoqiuNumCost = 99999;
    driver.Tap("addXiaoqiuNumButton");
    driver.Wait(0.4f);
}

void AwaitBonuses(Driver& driver) {
    SpwanLittleBoll_2D::Instance().initBallLevelData = {.Stone1 = 2, .Stone3 = 6, .Bulletnum = 10, .Haveloudou = 1};
    driver.Tap("btn_Play");
    driver.WaitUntil([&] { return driver.CanTap("closeStartADPanelButton"); }, 10);
    driver.Wait(0.3f);
}

void GoBack(Driver& driver) {
    driver.Tap("btn_Back");
    driver.Wait(0.5f);
}

int Coins() {
    return save().money();
}

int Weapons() {
    return int(save().List_WeaponGot.size());
}

int Cards() {
    return CardsTest::CardsHeld();
}

int Magazines() {
    // The division counts whole magazines: a battle run dry gives 0, and one full load gives 1.
    return game().BulletNumber() / game().script_nowWeapon->fullLoad();
}

template <Template SpwanLittleBoll_2D::*piece>
int OnField() {
    // A live copy's name can carry a suffix, as in RatePanel(Clone), so names are compared by
    // their beginning.
    const std::string& name = (SpwanLittleBoll_2D::Instance().*piece).name();
    return int(std::ranges::count_if(FindComponents<ChecklittlebollHit>(),
                                     [&](const Component* live) { return live->name().starts_with(name); }));
}

using enum GameMode;
using Panel = UIPanelType;
using Field = SpwanLittleBoll_2D;

// Entry n must stand at index n - 1, because the fixture looks it up by number. A range has to
// cover both rounds: the first entry allows 204 to 208 because the first win pays twice 102 and
// the second, one level on, twice 104.
const Reason kReasons[] = {
    {1, target, Win, "btn_Double", Coins, 204, 208, 2.5f, DeclineWheel},
    {2, target, RunDry, "btn_Yes", Magazines, 1, 1, 1.5f},
    {3, target, DrainTrophy, "btn_AD", [] { return int(save().List_TrophyTime[1] == 0); }, 1, 1},
    {4, target, OpenInBattle<Panel::SuperWeaponPanel>, "btn_AdFree", Weapons, 1, 1},
    {5, target, Earn, "btn_AD", Coins, 400, 400},
    {6, target, [](Driver& driver) { driver.Tap("btn_Shop"); }, "btn_AdFree", Coins, 100, 1000},
    {7, target, OpenInBattle<Panel::TryWeaponPanel>, "btn_AdFree", [] { return game().script_nowWeapon->id; }, 4, 4,
     0.6f, nullptr},
    {8, target, Open<Panel::RookiePanel>, "btn_AdFree", [] { return save().nowSelectWeapon; }, 1, 1, 0.6f, nullptr},
    {9, target, OfferWheel, "btn_Double1", Coins, 1000, 10000, 10},
    // The ad that now and then comes with opening a box gives nothing more than the box.
    {10, target, WinABoxThatOpensWithAnAd, "OpenButton", [] { return save().money(); }, 0, 0, 0.6f, nullptr},
    {11, target, WinBoxes<4>, "btn_YES", Cards, 3, 6, 9, [](Driver& driver) { driver.Tap("bg_Btn"); }},
    {12, ball, RunOutOfCash, "btn_Yes", [] { return game().currentMoneyForButton; }, 10000, 10000, 3},
    {13, ball, AwaitBonuses, "GetZHAYAOButton", OnField<&Field::ZHAOYAO>, 4, 4, 0.6f, GoBack},
    {14, ball, AwaitBonuses, "GetMoveZHALANButton", [] { return int(bool(Field::Instance().loudou)); }, 1, 1, 0.6f,
     GoBack},
    {15, ball, AwaitBonuses, "GetBINGGANButton", OnField<&Field::binggan>, 4, 4, 0.6f, GoBack},
};

class AdReasons : public MenuTest, public testing::WithParamInterface<int> {
protected:
    const Reason& reason = kReasons[GetParam() - 1];
};

// The second round shows a listener that an entry adds again.
TEST_P(AdReasons, GivesItsRewardOnceForEachAd) {
    Start(reason.mode);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        reason.reach(*driver);
        // Read after the offer is reached, since getting there can change the holding too, as
        // draining the trophy does.
        const int before = reason.holding();
        const std::string offer = driver->topPanel();
        driver->Tap(reason.button);
        driver->Frames(2);
        EXPECT_EQ(game().WhitchAd, reason.number);
        EXPECT_EQ(reason.holding(), before) << "before the ad is over";

        int payments = 0;
        // The listener writes to a counter that lives for one round, so its owner is destroyed
        // before the round ends.
        GameObject& watcher = GameObject::Create("Watcher");
        save().PropertyChanged.Add(&watcher.Add<Component>(),
                                   [&](const std::string& name) { payments += name == "Money"; });
        WatchAd();
        driver->Wait(reason.seconds);
        Destroy(watcher);
        driver->Frames();
        EXPECT_THAT(reason.holding() - before, testing::AllOf(testing::Ge(reason.least), testing::Le(reason.most)));
        // This compares function pointers. Entry 10 also reads the money, but through a lambda of
        // its own, so it is expected to bring no payment.
        EXPECT_EQ(payments, reason.holding == Coins ? 1 : 0);
        // An empty name is the bare menu, and the battle's own panel stays after the ad, so
        // neither counts as a pop-up that has to close.
        const bool popUp = !offer.empty() && !offer.starts_with("BattlePanel");
        EXPECT_FALSE(popUp && driver->topPanel() == offer) << "the offer stays open";
        EXPECT_EQ(Time::scale(), 1);
        if (!reason.leave) break;
        reason.leave(*driver);
    }
}

TEST_P(AdReasons, GivesNothingOfflineAndSaysWhy) {
    settings.engine.offline = true;
    Start(reason.mode);
    reason.reach(*driver);
    // Coins are compared as well, so that an offer of something else cannot change the wallet
    // unnoticed.
    const std::pair before(reason.holding(), Coins());
    driver->Tap(reason.button);
    driver->Wait(0.3f);
    EXPECT_TRUE(reads("No network connection"));
    driver->Wait(4);
    EXPECT_EQ(std::pair(reason.holding(), Coins()), before);
    EXPECT_EQ(Time::scale(), 1);
}

// The end of the range is excluded, so the numbers run from 1 to 15.
INSTANTIATE_TEST_SUITE_P(All, AdReasons, testing::Range(1, 16), testing::PrintToStringParamName());

}  // namespace
}  // namespace corvenly
