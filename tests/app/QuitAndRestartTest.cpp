// A quit at any moment, then a new start on the same data folder: what was won or paid for is there, once.
#include <csignal>
#include <numeric>
#include <set>

#include "app/Game.h"
#include "app/LongPlay.h"
#include "ballmode/BallLevelTest.h"
#include "core/results/LevelResult.h"
#include "core/results/Unclaimed.h"
#include "core/state/GameManager.h"
#include "driver/bots/PlaneBot.h"
#include "engine/platform/Window.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiQueries.h"
#include "framework/core/EventCenter.h"
#include "framework/ui/UIManager.h"
#include "menus/CardsTest.h"
#include "menus/hub/UIController.h"
#include "menus/rewards/BoxSlots.h"
#include "menus/rewards/OnlineRevenuePanel.h"
#include "menus/rewards/RewardBoxPanel.h"
#include "menus/rewards/RewardWheel.h"
#include "menus/rewards/SuccessPanel.h"
#include "menus/stages/StagePanel.h"
#include "menus/weapons/WeaponOffers.h"
#include "support/VirtualDisplay.h"
#include "targetmode/hud/BattlePanel.h"
#include "targetmode/levels/TargetManager.h"
#include "targetmode/supports/PoleTools.h"

namespace corvenly {
namespace {

// The two ball amounts add up: winning the first ball level pays 10 for the last stone and 350 for
// the level, 360 in all.
constexpr int kLevelOneCoins = 102, kBallLevelOneCash = 350, kStoneCash = 10, kRateCash = 2000, kGiftCoins = 300;
constexpr int kOfferCash = 10000, kSpentTrophySeconds = 60;
constexpr int kTrophy = 1;  ///< the trophy that the trophy rows collect from

/// What a player would count.
struct Holdings {
    // `Now` fills these by position and all are `int`, so a change of order here must be made
    // there too; the compiler would not notice.
    int coins = 0, cash = 0, cards = 0, levels = 0, stars = 0, weapons = 0, trophies = 0;

    // Reads the live record, not the file. Called after a restart, it therefore shows what the new
    // start made of the file, with anything it settled on the way.
    static Holdings Now() {
        const SaveData& save = SaveData::Instance();
        return {save.money(),
                int(save.CurrentMoney),
                CardsTest::CardsHeld(),
                save.completeLevel,
                std::accumulate(save.list_LevelStarCount.begin(), save.list_LevelStarCount.end(), 0),
                int(save.List_WeaponGot.size()),
                int(std::ranges::count(save.List_TrophyGet, true))};
    }
    // Comparing whole holdings lets a row that expects no change catch a gain or loss in any of
    // the seven counts.
    bool operator==(const Holdings&) const = default;
};

// GoogleTest finds this by its name and argument types and uses it to print both sides of a failed
// comparison in words.
void PrintTo(const Holdings& h, std::ostream* out) {
    *out << h.coins << " coins, " << h.cash << " cash, " << h.cards << " cards, " << h.levels << " levels, " << h.stars
         << " stars, " << h.weapons << " weapons, " << h.trophies << " trophies";
}

// Declared ahead because `Moment` takes the fixture in its functions, while the fixture needs
// `Moment` complete as its parameter.
class QuitAndRestart;

/// A moment of play at which the game is quit, and the record that the next start should hold.
struct Moment {
    const char* name;
    GameMode mode;
    std::function<void(SaveData&)> record;        ///< the record to start on, a new one's when empty
    std::function<void(QuitAndRestart&)> reach;   ///< from a new record to the moment
    std::function<void(QuitAndRestart&)> expect;  ///< after the restart, against `before`
};

// The fixture object outlives the restart, so `before` and `shown` carry what a row noted while
// reaching its moment over to its check. The game's own objects do not, and rows look them up
// again after the restart.
class QuitAndRestart : public BallLevelTest, public testing::WithParamInterface<Moment> {
public:
    // The moments below play through these.
    using BallLevelTest::BreakLastStone;
    using BallLevelTest::ExpectWallet;
    using BallLevelTest::FireLastShot;
    using BallLevelTest::kFail;
    using BallLevelTest::kSuccess;
    using BallLevelTest::Opens;
    using BallLevelTest::PlayArmed;
    using BallLevelTest::SpinReels;
    using GameTest::driver;
    using GameTest::WatchAd;

    // The test sets this right after the start. A row replaces it when something earlier in its
    // path, such as a collected level reward, should not count.
    Holdings before;  ///< taken by the moment, where what it pays is counted from
    int shown = 0;    ///< what the moment's panel showed or held, when that is luck

    // A slot counts as filled when its locked box is active. Static, so that the win tests further
    // down can use it without being this fixture; a slot number out of range throws.
    static bool slotFilled(int slot) {
        return StagePanel::Find().boxSlots->slots.at(size_t(slot)).lockedBox->activeSelf();
    }

    // The autoplay has to end on the success panel, or the row stops here. The half second
    // afterwards lets the panel settle before a button on it is tapped.
    void WinTargetLevel() {
        driver->Tap("btn_Play");
        driver->Autoplay();
        ASSERT_EQ(driver->topPanel(), "SuccessPanel");
        driver->Wait(0.5f);
    }

    /// Waits until the reward-box panel has shown a card or two, and keeps the size of its box.
    void QuitDuringTheBox() {
        driver->Wait(2.4f);
        ASSERT_EQ(driver->topPanel(), "RewardBoxPanel");
        // The size of the box is luck, so it is read from the panel while the panel still exists;
        // the check after the restart compares against it.
        shown = UIManager::Instance().GetUI<RewardBoxPanel>(UIPanelType::RewardBoxPanel)->randomCardNuber;
    }

    // The whole box is due, not only the cards already shown: a box of 5 left after two cards
    // still adds 5. Coins must stay as they were, so a quit neither pays nor charges anything
    // else.
    void ExpectBoxGranted() const {
        const Holdings now = Holdings::Now();
        EXPECT_EQ(now.cards, before.cards + shown);
        EXPECT_EQ(now.coins, before.coins);
    }

    /// Pushes a panel, in a battle when asked, and lets it grow in.
    void Open(UIPanelType panel, bool inBattle = false) {
        // Panels that belong to a battle need one running under them, with time to get going.
        if (inBattle) {
            driver->Tap("btn_Play");
            driver->Wait(1.5f);
        }
        UIManager::Instance().PushPanel(panel);
        driver->Wait(0.4f);
    }

    /// Watches the ad that `button` asks for, and counts what it paid from there.
    void WatchAdFor(const char* button) {
        // Counted before the tap, so that the ad's payment is the only difference a row sees, and
        // anything earned earlier is already inside `before`.
        before = Holdings::Now();
        driver->Tap(button);
        WatchAd();
    }

    /// Owns the trophy of `kTrophy` and opens its page.
    void OwnTrophy() {
        // Written straight into the live record before the page opens. `before` is taken
        // afterwards, so the trophy itself is not counted as a gain.
        SaveData::Instance().List_TrophyGet[kTrophy] = true;
        before = Holdings::Now();
        driver->Tap("btn_Trophy");
        shown = DataManager::Instance().list_TrophyData.at(kTrophy).Money;
    }

    // Seconds of charge the trophy still lacks: 0 when it is full, and close to
    // `kSpentTrophySeconds` just after it has paid.
    static int trophySecondsMissing() { return SaveData::Instance().List_TrophyTime[kTrophy]; }

    /// Spends the last shot of a target battle on the ground, which offers a revive.
    void RunDry() {
        driver->Tap("btn_Play");
        driver->Wait(1.5f);
        // With one bullet left, the drag below fires the last shot, and the level fails once that
        // shot has been settled. The wait allows it six seconds.
        GameManager::Instance().SetBulletNumber(1);
        driver->Drag({540, 1400}, {540, 300}, 1.5f);
        ASSERT_TRUE(driver->WaitUntil([this] { return driver->topPanel() == "FailPanel"; }, 6));
    }

    /// Wins boxes until every slot is full and the last one asks to be opened for an ad.
    void FillEverySlot() {
        // The event of a won box is sent directly, without playing four levels. The fourth box
        // finds no free slot, which brings up the question.
        for (int box = 0; box < 4; ++box) EventCenter::Broadcast(EventTypeEnum::Succsses2MainPanel, true);
        driver->Wait(1.1f);
        ASSERT_EQ(driver->topPanel(), "AskOpenBoxPanel");
    }

    // What the menu offers changes from call to call, so the reward is asked for again until the
    // wheel's offer is the one showing.
    void ShowWheelOffer() {
        while (!UIController::Instance().wheel->_rewards->activeSelf()) UIController::Instance().Reward();
        driver->Frames();
    }
};

// Each row gives a name, a mode, the record to start on, the way to the moment and the check after
// the restart. Braces left empty as the record mean a new one. The row must stop exactly at the
// moment, since the quit follows as soon as `reach` returns.
const Moment kMoments[] = {
    {"TargetSuccessPanelOpen",
     GameMode::target,
     {},
     [](QuitAndRestart& t) { t.WinTargetLevel(); },
     [](QuitAndRestart& t) {
         // The level's 102 coins are due although neither button of the panel was tapped.
         EXPECT_EQ(Holdings::Now().coins, t.before.coins + kLevelOneCoins);
         EXPECT_EQ(Holdings::Now().levels, 1);
         EXPECT_TRUE(t.slotFilled(0));
     }},
    {"TargetDoubleRewardAdRunning",
     GameMode::target,
     {},
     [](QuitAndRestart& t) {
         t.WinTargetLevel();
         t.driver->Tap("btn_Double");
         // The close button can be tapped once the ad may be ended. Quitting without the tap means
         // the ad was not finished, so the reward stays single.
         ASSERT_TRUE(t.driver->WaitUntil([&t] { return t.driver->CanTap("btn_CloseAd"); }, 10));
     },
     [](QuitAndRestart& t) { EXPECT_EQ(Holdings::Now().coins, t.before.coins + kLevelOneCoins); }},
    {"TargetSingleRewardCollected",
     GameMode::target,
     {},
     [](QuitAndRestart& t) {
         t.WinTargetLevel();
         t.driver->Tap("btn_Get");
         // Two frames are enough for the tap to be handled. The check then tells whether
         // collecting and restarting together pay 102 or twice that.
         t.driver->Frames(2);
     },
     [](QuitAndRestart& t) { EXPECT_EQ(Holdings::Now().coins, t.before.coins + kLevelOneCoins); }},
    {"TargetDoubleRewardCollected",
     GameMode::target,
     {},
     [](QuitAndRestart& t) {
         t.WinTargetLevel();
         t.driver->Tap("btn_Double");
         t.WatchAd();
     },
     [](QuitAndRestart& t) { EXPECT_EQ(Holdings::Now().coins, t.before.coins + 2 * kLevelOneCoins); }},
    {"BoxFromASlotHalfDrawn",
     GameMode::target,
     {},
     [](QuitAndRestart& t) {
         t.WinTargetLevel();
         t.driver->Tap("btn_Get");
         t.driver->Wait(2.5f);
         // Taken after the level's coins are in, so that the check counts only what the box gives.
         t.before = Holdings::Now();
         t.driver->Tap("OpenButton");
         // A time scale of 0 shows that the tap has started an ad, which must be watched before
         // the box opens. Otherwise the box is already opening.
         if (Time::scale() == 0) t.WatchAd();
         t.QuitDuringTheBox();
     },
     [](QuitAndRestart& t) { t.ExpectBoxGranted(); }},
    {"PackBoughtWithCoinsHalfDrawn",
     GameMode::target,
     {},
     [](QuitAndRestart& t) {
         t.driver->Tap("btn_Shop");
         // The price comes from the button's label, so the row holds whatever the shop charges.
         t.shown = std::stoi(FindObject("buyYellowCard")->GetInChildren<Text>()->text());
         t.driver->Tap("buyYellowCard");
         // Moves the price out and clears `shown`, which `QuitDuringTheBox` fills with the number
         // of cards next.
         const int price = std::exchange(t.shown, 0);
         EXPECT_EQ(Holdings::Now().coins, t.before.coins - price);
         // With the price taken off here, the check for unchanged coins after the restart means
         // that the pack stays paid for, once.
         t.before.coins -= price;
         t.QuitDuringTheBox();
         EXPECT_EQ(t.shown, 5);
     },
     [](QuitAndRestart& t) { t.ExpectBoxGranted(); }},
    {"FreeBoxHalfDrawn",
     GameMode::target,
     {},
     [](QuitAndRestart& t) {
         UIManager::Instance().PushPanel(UIPanelType::FreeBoxPanel);
         t.driver->Wait(0.5f);
         t.driver->Tap("btn_YES");
         t.QuitDuringTheBox();
     },
     [](QuitAndRestart& t) { t.ExpectBoxGranted(); }},
    {"MenuWheelSpinning",
     GameMode::target,
     {},
     [](QuitAndRestart& t) {
         t.ShowWheelOffer();
         t.driver->Tap("btn_Double1");
         t.WatchAd();
         t.driver->Wait(1);
         // Nothing is paid while the wheel still turns, so the coins found after the restart come
         // from the quit or the new start.
         EXPECT_EQ(Holdings::Now().coins, t.before.coins);
     },
     [](QuitAndRestart& t) {
         // Where the wheel would have stopped is luck, so any one of its prizes will do. No prize
         // at all, or one paid twice, falls outside the set, except that a sum may equal another
         // prize.
         const std::set<int> prizes{1000, 2200, 4000, 5200, 6000, 8888, 10000};
         EXPECT_TRUE(prizes.contains(Holdings::Now().coins - t.before.coins)) << Holdings::Now().coins;
     }},
    {"OnlineRevenueOnShow",
     GameMode::target,
     {},
     [](QuitAndRestart& t) {
         t.driver->Tap("btn_OnlineRevenue");
         t.driver->Wait(0.5f);
         const auto& panel = *UIManager::Instance().GetUI<OnlineRevenuePanel>(UIPanelType::OnlineRevenuePanel);
         // The amount depends on the time away, so the row keeps what the panel showed and expects
         // exactly that later.
         t.shown = std::stoi(panel.text_Money->text());
         EXPECT_GT(t.shown, 0);
     },
     [](QuitAndRestart& t) { EXPECT_EQ(Holdings::Now().coins, t.before.coins + t.shown); }},
    {"DailyGiftJustCollected",
     GameMode::target,
     {},
     [](QuitAndRestart& t) {
         t.driver->Tap("btn_Shop");
         t.driver->Tap("btn_Free");
     },
     [](QuitAndRestart& t) {
         EXPECT_EQ(Holdings::Now().coins, t.before.coins + kGiftCoins);
         // The gift must be marked as taken as well as paid, or the restart would offer it again
         // on the same day.
         t.driver->Tap("btn_Shop");
         EXPECT_FALSE(t.driver->CanTap("btn_Free"));
     }},
    {"RateRewardCollectedAtTwentyLevels", GameMode::target, [](SaveData& record) { record.completeLevel = 20; },
     [](QuitAndRestart& t) {
         UIController::Instance().Enter(false);
         // The record of twenty levels makes entering the menu ask for a rating. The check enters
         // again in the same way and expects no panel, since the question was answered.
         ASSERT_TRUE(t.Opens("RatePanel"));
         t.driver->Tap("btn_Yes");
         t.driver->Tap("RewardObj/btn_Get");
     },
     [](QuitAndRestart& t) {
         EXPECT_EQ(Holdings::Now().cash, t.before.cash + kRateCash);
         UIController::Instance().Enter(false);
         t.driver->Wait(0.5f);
         EXPECT_EQ(t.driver->topPanel(), "");
     }},
    {"BallSuccessPanelOpen",
     GameMode::ball,
     {},
     [](QuitAndRestart& t) {
         t.PlayArmed();
         t.BreakLastStone();
         ASSERT_TRUE(t.Opens(QuitAndRestart::kSuccess));
     },
     [](QuitAndRestart& t) {
         // The wallet should hold the stone's 10 and the level's 350 on top of what was there,
         // though the panel was never answered.
         QuitAndRestart::ExpectWallet(t.before.cash + kStoneCash + kBallLevelOneCash);
         EXPECT_EQ(Holdings::Now().levels, 1);
     }},
    {"TrophyCollected",
     GameMode::target,
     {},
     [](QuitAndRestart& t) {
         t.OwnTrophy();
         t.driver->Tap("button_AddMoney");
         EXPECT_EQ(Holdings::Now().coins, t.before.coins + t.shown);
     },
     [](QuitAndRestart& t) {
         EXPECT_EQ(Holdings::Now().coins, t.before.coins + t.shown);
         // The charge that paid stays spent, and runs down only while the game runs.
         EXPECT_GT(QuitAndRestart::trophySecondsMissing(), kSpentTrophySeconds - 10);
     }},
    {"TrophyWonWithALevelAndDoubled", GameMode::target,
     [](SaveData& record) {
         const auto& levels = DataManager::Instance().list_LevelData;
         // The completed count is set one below the index of the first level with a trophy, so
         // that Play starts that level. If it stood at index 5, the record would say 4.
         record.completeLevel = int(std::ranges::find_if(levels, &LevelData::TrophyLevel) - levels.begin()) - 1;
     },
     [](QuitAndRestart& t) {
         t.WinTargetLevel();
         EXPECT_EQ(Holdings::Now().trophies, t.before.trophies + 1);
         // The reward of this later level is not one of the constants, so it is read from the
         // panel before doubling.
         t.shown = std::stoi(UIManager::Instance().GetUI<SuccessPanel>(UIPanelType::SuccessPanel)->text_Money->text());
         t.driver->Tap("btn_Double");
         t.WatchAd();
     },
     [](QuitAndRestart& t) {
         // `before` still dates from the start of the row, so the level's coins, its trophy and
         // the level itself are all counted, each once.
         EXPECT_EQ(Holdings::Now().coins, t.before.coins + 2 * t.shown);
         EXPECT_EQ(Holdings::Now().trophies, t.before.trophies + 1);
         EXPECT_EQ(Holdings::Now().levels, t.before.levels + 1);
     }},
    {"TrophyRefilledByAnAd",
     GameMode::target,
     {},
     [](QuitAndRestart& t) {
         t.OwnTrophy();
         while (t.driver->topPanel().empty()) t.driver->Tap("button_AddMoney");
         // The loop above taps until a panel comes up: the first tap collects, and once the charge
         // is spent a tap asks for a refill instead.
         t.driver->Wait(0.4f);
         ASSERT_EQ(t.driver->topPanel(), "RefreshTrophyPanel");
         // The coins just collected are inside the `before` taken here, so the ad should add
         // nothing but the charge.
         t.WatchAdFor("btn_AD");
         EXPECT_EQ(QuitAndRestart::trophySecondsMissing(), 0);
     },
     [](QuitAndRestart& t) {
         EXPECT_EQ(Holdings::Now(), t.before);
         EXPECT_EQ(QuitAndRestart::trophySecondsMissing(), 0);
     }},
    // The rookie weapon is one of the starters: what the ad gives is its selection.
    {"RookieWeaponAdClosed",
     GameMode::target,
     {},
     [](QuitAndRestart& t) {
         t.Open(UIPanelType::RookiePanel);
         t.WatchAdFor("btn_AdFree");
         ASSERT_EQ(SaveData::Instance().nowSelectWeapon, 1);
     },
     [](QuitAndRestart& t) {
         EXPECT_EQ(Holdings::Now(), t.before);
         EXPECT_EQ(SaveData::Instance().nowSelectWeapon, 1);
     }},
    {"TriedWeaponAdClosed",
     GameMode::target,
     {},
     [](QuitAndRestart& t) {
         t.Open(UIPanelType::TryWeaponPanel, true);
         t.WatchAdFor("btn_AdFree");
     },
     [](QuitAndRestart& t) { EXPECT_EQ(Holdings::Now(), t.before); }},
    {"FreeWeaponOnShow",
     GameMode::target,
     {},
     [](QuitAndRestart& t) {
         t.Open(UIPanelType::GetNewWeaponPanel);
         // Which weapon the panel gives is luck; its index is kept to look up that weapon's card
         // after the restart.
         t.shown = UIManager::Instance().GetUI<GetNewWeaponPanel>(UIPanelType::GetNewWeaponPanel)->random;
     },
     [](QuitAndRestart& t) {
         // The card is due although the panel was only shown. The total rises by one, and the
         // saved card of that very weapon stands at 1.
         EXPECT_EQ(Holdings::Now().cards, t.before.cards + 1);
         EXPECT_EQ(WeaponCards::Saved(t.shown)->CurrentCardNumber, 1);
     }},
    // The asking panel only asks: what its ad pays comes with the super-weapon offer.
    {"FreeWeaponAskAdClosed",
     GameMode::target,
     {},
     [](QuitAndRestart& t) {
         t.Open(UIPanelType::OpenBoxADAskPanel);
         t.WatchAdFor("btn_AdFree");
     },
     [](QuitAndRestart& t) { EXPECT_EQ(Holdings::Now(), t.before); }},
    {"SuperWeaponAdClosed",
     GameMode::target,
     {},
     [](QuitAndRestart& t) {
         t.Open(UIPanelType::SuperWeaponPanel, true);
         // The index on offer is read before the ad, as the panel may be gone afterwards.
         t.shown = UIManager::Instance().GetUI<SuperWeaponPanel>(UIPanelType::SuperWeaponPanel)->WeaponIndex;
         t.WatchAdFor("btn_AdFree");
     },
     [](QuitAndRestart& t) {
         EXPECT_EQ(Holdings::Now().weapons, t.before.weapons + 1);
         EXPECT_TRUE(WeaponCards::Owned(t.shown));
     }},
    {"LuckyWheelAdClosed",
     GameMode::target,
     {},
     [](QuitAndRestart& t) {
         t.Open(UIPanelType::LuckyWheelPanel, true);
         // Gives the wheel six seconds to come to rest before its ad button is used.
         t.driver->Wait(6);
         t.WatchAdFor("btn_AD");
         // The prize is luck, so the gain seen in this run sets what the restart must still show,
         // and no more.
         t.shown = Holdings::Now().coins - t.before.coins;
         EXPECT_GT(t.shown, 0);
     },
     [](QuitAndRestart& t) { EXPECT_EQ(Holdings::Now().coins, t.before.coins + t.shown); }},
    {"TargetFailPanelOpen",
     GameMode::target,
     {},
     [](QuitAndRestart& t) { t.RunDry(); },
     [](QuitAndRestart& t) { EXPECT_EQ(Holdings::Now(), t.before); }},
    {"RatePromptRatedBeforeGet", GameMode::target, [](SaveData& record) { record.completeLevel = 20; },
     [](QuitAndRestart& t) {
         UIController::Instance().Enter(false);
         ASSERT_TRUE(t.Opens("RatePanel"));
         // Quits without tapping the button that collects, unlike the row that does collect; both
         // expect the same 2000 cash, paid once.
         t.driver->Tap("btn_Yes");
     },
     [](QuitAndRestart& t) {
         EXPECT_EQ(Holdings::Now().cash, t.before.cash + kRateCash);
         UIController::Instance().Enter(false);
         t.driver->Wait(0.5f);
         EXPECT_EQ(t.driver->topPanel(), "");
     }},
    {"AddMoneyAdClosed",
     GameMode::ball,
     {},
     [](QuitAndRestart& t) {
         // A price above the cash of a new record, so the tap on the button opens the offer of
         // money instead of buying.
         GameManager::Instance().buyxiaoqiuNumCost = 99999;
         t.driver->Tap("addXiaoqiuNumButton");
         ASSERT_TRUE(t.Opens("AddMoneyPanle"));
         t.WatchAdFor("btn_Yes");
     },
     [](QuitAndRestart& t) { QuitAndRestart::ExpectWallet(t.before.cash + kOfferCash); }},
    {"BallFailPanelOpen",
     GameMode::ball,
     {},
     [](QuitAndRestart& t) {
         t.PlayArmed();
         t.FireLastShot();
         ASSERT_TRUE(t.Opens(QuitAndRestart::kFail));
     },
     [](QuitAndRestart& t) { EXPECT_EQ(Holdings::Now(), t.before); }},
    {"BallLotteryReelsTurning",
     GameMode::ball,
     {},
     [](QuitAndRestart& t) {
         t.PlayArmed();
         t.SpinReels();
     },
     [](QuitAndRestart& t) { EXPECT_EQ(Holdings::Now(), t.before); }},
    {"BallBonusOfferOpen",
     GameMode::ball,
     {},
     [](QuitAndRestart& t) {
         // Set before Play is tapped, so that the level starts with these stones and ten shots and
         // makes its offer.
         SpwanLittleBoll_2D::Instance().initBallLevelData = {.Stone1 = 2, .Stone3 = 6, .Bulletnum = 10};
         t.driver->Tap("btn_Play");
         ASSERT_TRUE(t.driver->WaitUntil([&t] { return t.driver->CanTap("closeStartADPanelButton"); }, 10));
         t.driver->Wait(0.3f);
         t.WatchAdFor("GetZHAYAOButton");
     },
     [](QuitAndRestart& t) { EXPECT_EQ(Holdings::Now(), t.before); }},
    {"ShopCoinsAdClosed",
     GameMode::target,
     {},
     [](QuitAndRestart& t) {
         t.driver->Tap("btn_Shop");
         t.WatchAdFor("btn_AdFree");
         t.shown = Holdings::Now().coins - t.before.coins;
         EXPECT_GT(t.shown, 0);
     },
     [](QuitAndRestart& t) { EXPECT_EQ(Holdings::Now().coins, t.before.coins + t.shown); }},
    {"OnlineRevenueDoubledAdClosed",
     GameMode::target,
     {},
     [](QuitAndRestart& t) {
         t.driver->Tap("btn_OnlineRevenue");
         t.driver->Wait(0.5f);
         t.WatchAdFor("btn_AD");
         t.shown = Holdings::Now().coins - t.before.coins;
         EXPECT_GT(t.shown, 0);
     },
     [](QuitAndRestart& t) { EXPECT_EQ(Holdings::Now().coins, t.before.coins + t.shown); }},
    {"BallDoubleRewardCollected",
     GameMode::ball,
     {},
     [](QuitAndRestart& t) {
         t.PlayArmed();
         t.BreakLastStone();
         ASSERT_TRUE(t.Opens(QuitAndRestart::kSuccess));
         t.WatchAdFor("btn_Double");
         t.shown = Holdings::Now().cash - t.before.cash;
         // The stone's 10 is already in the `before` taken at the ad, so the ad's share is exactly
         // 2 × 350 = 700. The wallet check after the restart uses the same starting point.
         EXPECT_EQ(t.shown, 2 * kBallLevelOneCash);
     },
     [](QuitAndRestart& t) {
         QuitAndRestart::ExpectWallet(t.before.cash + t.shown);
         EXPECT_EQ(Holdings::Now().levels, 1);
     }},
    {"FourthBoxAskedToOpen",
     GameMode::target,
     {},
     [](QuitAndRestart& t) { t.FillEverySlot(); },
     [](QuitAndRestart& t) {
         // In a slot, or asked about again when the slots are full.
         EXPECT_TRUE(t.driver->topPanel() == "AskOpenBoxPanel" || t.slotFilled(0)) << t.driver->topPanel();
     }},
    {"FourthBoxOpenedForAnAd",
     GameMode::target,
     {},
     [](QuitAndRestart& t) {
         t.FillEverySlot();
         t.driver->Tap("btn_YES");
         t.WatchAd();
         ASSERT_EQ(t.driver->topPanel(), "RewardBoxPanel");
         // `before` is left as it was at the start of the row, so all cards of this box count as
         // new in the check.
         t.shown = UIManager::Instance().GetUI<RewardBoxPanel>(UIPanelType::RewardBoxPanel)->randomCardNuber;
     },
     [](QuitAndRestart& t) {
         t.ExpectBoxGranted();
         // Zero says that no box is waiting for an answer, so the next start cannot ask about one
         // that was already opened.
         EXPECT_EQ(Unclaimed::Get().AskedBoxes, 0);
     }},
    {"FourthBoxRefused",
     GameMode::target,
     {},
     [](QuitAndRestart& t) {
         t.FillEverySlot();
         t.driver->Tap("btn_NO");
     },
     [](QuitAndRestart& t) {
         EXPECT_EQ(t.driver->topPanel(), "");
         // A refusal is an answer too: no box is left waiting, and the menu opens with no panel on
         // top.
         EXPECT_EQ(Unclaimed::Get().AskedBoxes, 0);
     }},
    {"PlaneFailPanelOpen",
     GameMode::plane,
     {},
     [](QuitAndRestart& t) {
         t.driver->Tap("btn_Play");
         ASSERT_TRUE(CrashThePlane(*t.driver, 3));
     },
     [](QuitAndRestart& t) { EXPECT_EQ(Holdings::Now(), t.before); }},
};

// Plays to the moment, quits, starts again on the same folder and lets the row check. A second
// restart must then change nothing, which catches a payment that every start would repeat.
TEST_P(QuitAndRestart, KeepsWhatWasWonAndPaysItOnce) {
    const Moment& moment = GetParam();
    Start(moment.mode, moment.record);
    before = Holdings::Now();
    // A failed `ASSERT` inside a row only leaves that function; this stops the whole test, so the
    // check does not run from a moment never reached.
    ASSERT_NO_FATAL_FAILURE(moment.reach(*this));

    Restart();
    driver->Wait(1);
    moment.expect(*this);

    // Whatever the first start settled is not paid again.
    const Holdings settled = Holdings::Now();
    // Compared with the first restart, not with `before`: settling open rewards is allowed to
    // change the record once, but not twice.
    Restart();
    driver->Wait(1);
    EXPECT_EQ(Holdings::Now(), settled);
}

INSTANTIATE_TEST_SUITE_P(Moments, QuitAndRestart, testing::ValuesIn(kMoments),
                         [](const testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

// The win, from the frame that decides it to the frame that opens its panel

/// Ends the game at one frame of a win: by a quit, which writes on its way out, or by a kill, which leaves the file as
/// it stood.
enum class Ending { quit, kill };

struct WinEnding {
    GameMode mode;
    Ending ending;
};

// Shares the level helpers of `BallLevelTest` and takes the moment frame by frame, so the stretch
// between the decision and the panel is covered and not just its ends.
class WinFrames : public BallLevelTest, public testing::WithParamInterface<WinEnding> {
protected:
    // An upper bound for counting only; a count that reaches it means that the panel never opened.
    static constexpr int kAnyWayFromTheDecision = 150;  // frames

    std::filesystem::path record() const { return folder.path() / "Data" / "Save"; }

    /// The gallery plays the first level with a trophy, which the win hands over too.
    void StartBefore(GameMode mode) {
        Start(mode, [mode](SaveData& record) {
            const auto& levels = DataManager::Instance().list_LevelData;
            // The same step back as in the trophy row above. In the other mode the lambda leaves
            // the new record untouched.
            if (mode == GameMode::target)
                record.completeLevel = int(std::ranges::find_if(levels, &LevelData::TrophyLevel) - levels.begin()) - 1;
        });
    }

    /// Plays to the frame that decides the win: the trophy broken as a bullet breaks it and the bar filled by the
    /// developer's key, or the last stone blasted.
    void Decide(GameMode mode) {
        if (mode == GameMode::target) {
            driver->Tap("btn_Play");
            driver->Wait(1.5f);
            // The trophy is both shown and marked as broken by hand, so that the win hands it over
            // without a bullet having to hit it.
            BattlePanel::Find()->ShowTrophy(TargetManager::Instance().TrophyID - 1);
            PoleTools::Instance().trophyBroken = true;
            // Stops pressing at the frame of success, as a press beyond it would move past the
            // decision. The 200 presses only bound the loop.
            for (int press = 0; press < 200 && game().gameState != GameState::Success; ++press) driver->Press(Key('V'));
            // The bar takes a second to fill up to the points.
            ASSERT_TRUE(driver->WaitUntil([] { return game().gameState == GameState::Success; }, 2));
        } else {
            PlayArmed();
            BreakLastStone();
            ASSERT_TRUE(driver->WaitUntil([] { return hud().jianceyici; }, 5));
        }
        // If the panel were already up, there would be no frames between decision and panel to
        // try.
        ASSERT_NE(driver->topPanel(), mode == GameMode::target ? "SuccessPanel" : kSuccess);
    }

    /// Frames from the decision until the panel is on top.
    int FramesToThePanel(GameMode mode) {
        // Stepping one frame at a time makes the result exact: a panel on top after the fifth step
        // gives 5.
        const std::string panel = mode == GameMode::target ? "SuccessPanel" : kSuccess;
        int frames = 0;
        while (driver->topPanel() != panel && frames < kAnyWayFromTheDecision) {
            driver->Frames();
            ++frames;
        }
        return frames;
    }

    /// What the win pays and stores is there, once, after a start on what was left.
    void ExpectTheWinOnce(GameMode mode, const Holdings& before, int frame) {
        SCOPED_TRACE(fmt::format("{} frames after the decision", frame));
        // After a quit this ends a game, and after a kill it starts on the file put back; both go
        // through the same checks.
        Restart();
        driver->Wait(1);
        const Holdings now = Holdings::Now();
        EXPECT_EQ(now.levels, before.levels + 1);
        if (mode == GameMode::target) {
            // The reward is computed from the level just completed, since the trophy level does
            // not pay the first level's 102.
            EXPECT_EQ(now.coins, before.coins + LevelResult::CoinsFor(now.levels));
            EXPECT_EQ(now.stars, before.stars + 3);
            EXPECT_EQ(now.trophies, before.trophies + 1);
            EXPECT_TRUE(QuitAndRestart::slotFilled(0));
        } else {
            QuitAndRestart::ExpectWallet(before.cash + kStoneCash + kBallLevelOneCash);
        }
        Restart();
        driver->Wait(1);
        // The win was paid at the latest by the first start, so the second finds nothing more to
        // pay.
        EXPECT_EQ(Holdings::Now(), now);
    }
};

/// Every frame when soaking; otherwise the decision, the frames either side of the middle, and the panel's.
std::vector<int> FramesToTry(int toThePanel) {
    // One more than the count, because both the decision itself, frame 0, and the frame of the
    // panel are tried.
    std::vector<int> frames(size_t(toThePanel) + 1);
    std::iota(frames.begin(), frames.end(), 0);
    if (Soaking()) return frames;
    // For 40 frames this gives 0, 1, 20, 39 and 40. Very short stretches repeat a frame, which
    // costs time but changes no result.
    return {0, 1, toThePanel / 2, toThePanel - 1, toThePanel};
}

TEST_P(WinFrames, KeepTheWinOnceAtEveryFrameFromTheDecision) {
    const auto [mode, ending] = GetParam();
    StartBefore(mode);
    // Taken once for all rounds: each round deletes the data and starts on the same record, so the
    // holdings before the win are the same.
    const Holdings before = Holdings::Now();
    ASSERT_NO_FATAL_FAILURE(Decide(mode));
    // The first win is played only to measure how long the stretch is; the frames to try come from
    // it.
    const int toThePanel = FramesToThePanel(mode);
    ASSERT_LT(toThePanel, kAnyWayFromTheDecision) << "the panel did not open";
    ASSERT_GT(toThePanel, 0) << "the panel opened with the decision";

    for (const int frame : FramesToTry(toThePanel)) {
        // The quit has to come before the folder is removed, since it writes a record on its way
        // out and would put the old win back.
        Quit();
        std::filesystem::remove_all(folder.path() / "Data");
        StartBefore(mode);
        ASSERT_NO_FATAL_FAILURE(Decide(mode));
        driver->Frames(frame);
        if (ending == Ending::kill) {
            // What a kill leaves: the file as it is now, with none of the quit's writing.
            const std::filesystem::path kept = folder.path() / "kept";
            // Copied while the game still runs, and to a place outside `Data`. Ending the driver
            // then writes its record as a quit does, and the rename puts the earlier file over it.
            // In any other order the test would see the quit's file, not the kill's.
            std::filesystem::copy_file(record(), kept, std::filesystem::copy_options::overwrite_existing);
            driver.reset();
            std::filesystem::rename(kept, record());
        }
        ExpectTheWinOnce(mode, before, frame);
        // One failing frame is enough to look into, and the trace names it; going on would repeat
        // the same failure for the rest.
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Endings, WinFrames,
    testing::Values(WinEnding{GameMode::target, Ending::quit}, WinEnding{GameMode::target, Ending::kill},
                    WinEnding{GameMode::ball, Ending::quit}, WinEnding{GameMode::ball, Ending::kill}),
    [](const testing::TestParamInfo<WinEnding>& info) {
        return fmt::format("{}_{}", EnumName(info.param.mode), info.param.ending == Ending::quit ? "quit" : "kill");
    });

// The same, with the game in its real window, asked to end by a signal as a desktop asks it.

/// One frame's try at a step of the run to the moment; true once it is done.
using Step = std::function<bool()>;

// Needs `xdotool` on the path. A command that fails is reported with its text, but the run goes
// on.
void XDo(const std::string& commands) {
    EXPECT_EQ(std::system(("xdotool " + commands).c_str()), 0) << commands;
}

/// Puts the window where the clicks below expect it.
bool PlaceTheWindow() {
    // Half of the 1080 × 1920 screen. The `--sync` options wait until the window has its size and
    // the focus, so that the first click is not lost.
    XDo("search --name Corvenly windowmove 0 0 windowsize --sync 540 960 windowfocus --sync");
    return true;
}

/// Clicks with the X server's mouse on what `name` finds, once a tap can reach it. The window shows the screen at half
/// its size.
Step Click(std::string name) {
    // Returns false until the widget can be tapped, and is called again on a later frame, so no
    // fixed wait for it is needed.
    return [name = std::move(name)] {
        const TapPoint tap = FindTapPoint(name);
        if (!tap) return false;
        // Screen points count up from the bottom and X counts down from the top. The point (540,
        // 1400) becomes x = 270 and y = 960 − 700 = 260.
        XDo(fmt::format("mousemove {} {} click 1", int(tap.point.x / 2), 960 - int(tap.point.y / 2)));
        return true;
    };
}

/// Lets a panel grow in before it is clicked.
Step Frames(int count) {
    // The counter lives in the step itself and falls by one per call, so `Frames(30)` is done on
    // its thirtieth call.
    return [count]() mutable { return --count <= 0; };
}

// Plain function pointers, so the rows capture nothing. The steps that `reach` returns do hold
// references to `before` and `shown`, and both must outlive the run of the game.
struct SignalledMoment {
    const char* name;
    int signal;
    GameMode mode;
    std::vector<Step> (*reach)(Holdings& before, int& shown);
    void (*expect)(const Holdings& before, int shown);
};

/// Walks through the steps, then asks the game to end with the moment's signal, as a desktop would.
struct SignalAtTheMoment : Component {
    std::vector<Step> steps;
    int signal = SIGTERM;
    size_t done = 0;
    bool signalled = false;

    void Update() override {
        constexpr int64_t kGiveUpAfter = 3000;  // frames
        if (signalled) return;
        // At most one step is finished per frame, so the game handles a click before the next step
        // is tried.
        if (done < steps.size() && steps[done]()) ++done;
        // Giving up raises the signal as well, or the window would run on for ever. The test tells
        // the two cases apart by the number of steps done.
        if (done == steps.size() || Time::frame() > kGiveUpAfter) {
            // Updates may go on until the game has ended, and this keeps the signal to a single
            // one.
            signalled = true;
            std::raise(signal);
        }
    }
};

// The last step of a row waits for the payment, or the amount on show, to be seen, so the signal
// comes right after the moment and not after the click.
const SignalledMoment kSignalledMoments[] = {
    {"DailyGiftJustCollected", SIGTERM, GameMode::target,
     [](Holdings& before, int&) {
         return std::vector<Step>{PlaceTheWindow, Click("btn_Shop"), Frames(30), Click("btn_Free"),
                                  [&before] { return Holdings::Now().coins == before.coins + kGiftCoins; }};
     },
     [](const Holdings& before, int) { EXPECT_EQ(Holdings::Now().coins, before.coins + kGiftCoins); }},
    {"TrophyCollected", SIGINT, GameMode::target,
     [](Holdings& before, int& shown) {
         SaveData::Instance().List_TrophyGet[kTrophy] = true;
         shown = DataManager::Instance().list_TrophyData.at(kTrophy).Money;
         // The trophy is put in the record before the first step, so it is there when the page
         // opens. The last step compares with the `before` taken ahead of all this.
         return std::vector<Step>{PlaceTheWindow, Click("btn_Trophy"), Frames(30), Click("button_AddMoney"),
                                  [&] { return Holdings::Now().coins == before.coins + shown; }};
     },
     [](const Holdings& before, int shown) {
         EXPECT_EQ(Holdings::Now().coins, before.coins + shown);
         EXPECT_GT(SaveData::Instance().List_TrophyTime[kTrophy], 0);
     }},
    {"OnlineRevenueOnShow", SIGHUP, GameMode::target,
     [](Holdings&, int& shown) {
         return std::vector<Step>{
             PlaceTheWindow, Click("btn_OnlineRevenue"), [&shown] {
                 const auto* panel = UIManager::Instance().GetUI<OnlineRevenuePanel>(UIPanelType::OnlineRevenuePanel);
                 // There may be no panel yet, or one not on top; the step then waits for another
                 // frame. Only a panel on top has its amount kept.
                 if (!panel || !panel->onTop()) return false;
                 shown = std::stoi(panel->text_Money->text());
                 return true;
             }};
     },
     [](const Holdings& before, int shown) {
         EXPECT_GT(shown, 0);
         EXPECT_EQ(Holdings::Now().coins, before.coins + shown);
     }},
    {"AddMoneyAdClosed", SIGTERM, GameMode::ball,
     [](Holdings& before, int&) {
         // As in the row without a window, the price is out of reach, so the click leads to the
         // offer.
         GameManager::Instance().buyxiaoqiuNumCost = 99999;
         return std::vector<Step>{
             PlaceTheWindow,       Click("addXiaoqiuNumButton"),
             Frames(30),           Click("AddMoneyPanle/btn_Yes"),
             Click("btn_CloseAd"), [&before] { return Holdings::Now().cash == before.cash + kOfferCash; }};
     },
     [](const Holdings& before, int) { QuitAndRestart::ExpectWallet(before.cash + kOfferCash); }},
};

class QuitBySignal : public GameTest, public testing::WithParamInterface<SignalledMoment> {};

TEST_P(QuitBySignal, KeepsWhatWasWonAndPaysItOnce) {
    const SignalledMoment& moment = GetParam();
    const VirtualDisplay server;
    // Makes SDL open its window on the virtual server, where `xdotool` finds it through the same
    // variable. Both variables are put back before the server ends, being declared after it.
    const ScopedVariable display("DISPLAY", server.name.c_str()), video("SDL_VIDEODRIVER", "x11");
    Holdings before;
    int shown = 0;
    {
        Window window("Corvenly");
        GameSettings run = settings;
        run.mode = moment.mode;
        // The folder that `Start` uses below, so the second game begins on what this one leaves.
        run.engine.dataDir = folder.path();
        Game game(run);
        // Only possible once the game exists and has its record; `reach` then counts from here.
        before = Holdings::Now();
        GameObject& seat = GameObject::Create("Quitter");
        // Without this the object would go with the first change of scene, and its steps would
        // never finish.
        seat.SurviveLoads();
        auto& quitter = seat.Add<SignalAtTheMoment>();
        quitter.signal = moment.signal;
        // The steps keep references to these two and fill `shown` while the window runs, which is
        // why both are declared outside the block.
        quitter.steps = moment.reach(before, shown);
        // Returns when the signal has ended the game. The closing brace then destroys game and
        // window, so nothing of the first run is left when the next start reads the folder.
        window.Run(game.engine());
        ASSERT_EQ(quitter.done, quitter.steps.size()) << "the moment was not reached";
    }

    // The second start needs no window: only the record is checked from here on, first by the row
    // and then against one more restart.
    Start(moment.mode);
    driver->Wait(1);
    moment.expect(before, shown);
    const Holdings settled = Holdings::Now();
    Restart();
    driver->Wait(1);
    EXPECT_EQ(Holdings::Now(), settled);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitBySignal, testing::ValuesIn(kSignalledMoments),
                         [](const testing::TestParamInfo<SignalledMoment>& info) {
                             // Adds the short name of the signal, as in `TrophyCollected_INT`,
                             // which keeps to the letters and underscores that a test name may
                             // have.
                             return std::string(info.param.name) + "_" + sigabbrev_np(info.param.signal);
                         });

}  // namespace
}  // namespace corvenly
