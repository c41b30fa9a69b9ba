/*
 * Checks that play leads to stronger weapons at the intended pace. One test wins battles and opens
 * boxes until a weapon can be levelled up, buys another, and verifies both before and after a
 * restart. The other plays no battles: it simulates the boxes of many players from the packaged
 * tables and bounds how early the first level-up comes and how late the last.
 */
#include <numeric>

#include "engine/ui/Ui.h"
#include "framework/data/DataManager.h"
#include "menus/CardsTest.h"
#include "targetmode/weapons/WeaponScript.h"

namespace corvenly {
namespace {

class Progression : public CardsTest {
protected:
    void WinAndOpenTheBox() {
        driver->Tap("btn_Play");
        driver->Autoplay();
        ASSERT_EQ(driver->topPanel(), "SuccessPanel");
        driver->Wait(0.5f);
        driver->Tap("btn_Get");
        driver->Wait(2.5f);
        driver->Tap("OpenButton");
        EXPECT_GE(CollectBox(), 3);
    }

    /// The first weapon for which the test holds; -1 when there is none.
    template <class Test>
    static int FirstWeapon(Test test) {
        for (const WeaponData& row : DataManager::Instance().list_WeaponData)
            if (test(row, WeaponCards::Saved(row.Id))) return row.Id;
        return -1;
    }
};

TEST_F(Progression, FromANewRecordToABattleWithABoughtWeaponAndThroughARestart) {
    Start();
    int levelled = -1;
    while (levelled < 0 && save().completeLevel < 10) {
        // A battle that is not won leaves completeLevel as it was, so the loop has to stop at the
        // first fatal failure or it might not end.
        ASSERT_NO_FATAL_FAILURE(WinAndOpenTheBox());
        levelled = FirstWeapon([](const WeaponData& row, const CardData* card) {
            return card && card->CurrentCardNumber >= row.TotalCards;
        });
    }
    ASSERT_GE(levelled, 0);
    Tap(*ScrollTo(levelled).levelUpBtn);

    const int bought = FirstWeapon([](const WeaponData&, const CardData* card) { return !card; });
    // How many wins it took is luck; the purchase should not be.
    save().SetMoney(std::max(save().money(), WeaponCards::Row(bought).Money));
    const int coinsLeft = save().money() - WeaponCards::Row(bought).Money;
    Tap(*ScrollTo(bought).btn_Buy);
    const int cards = CardsHeld(), completed = save().completeLevel;

    // The first pass checks the running game and the second the game loaded again, against the
    // same numbers.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(save().money(), coinsLeft);
        EXPECT_EQ(save().completeLevel, completed);
        EXPECT_EQ(CardsHeld(), cards);
        EXPECT_EQ(ScrollTo(levelled).text_Level->text(), "2");
        driver->Tap("btn_Stage");
        driver->Tap("btn_Play");
        driver->Wait(2.5f);
        EXPECT_EQ(game().script_nowWeapon->id, bought);
        EXPECT_EQ(game().BulletNumber(),
                  WeaponCards::Row(bought).Bullet *
                      DataManager::Instance().list_LevelData[size_t(game().nowLevel)].BulletCount);
        if (run == 0) Restart();
    }
}

/// The level-ups that the boxes of so many wins pay for.
int LevelUpsAfter(int wins, RandomStream luck) {
    const GameTables& tables = PackagedTables();
    std::vector<int> held(tables.list_WeaponData.size()), raised(held.size());
    for (int box = 0; box < wins; ++box)
        for (int cards = luck.Range(3, 7); cards > 0; --cards) {
            const auto weapon = size_t(luck.Range(0, int(held.size())));
            // A weapon gains a level when its cards reach TotalCards, and then pays CostCards. If
            // those were 10 and 8, the tenth card would raise it and leave 2 towards the next
            // level. At the top level the cards are still taken, but the count of level-ups stays
            // at its cap.
            if (++held[weapon] < tables.list_WeaponData[weapon].TotalCards) continue;
            held[weapon] -= tables.list_WeaponLevelUpData[weapon].CostCards;
            raised[weapon] = std::min(raised[weapon] + 1, CardData::kTopLevel - 1);
        }
    return std::accumulate(raised.begin(), raised.end(), 0);
}

TEST(WeaponTables, TheFirstLevelUpComesEarlyAndTheLastAfterLevelOneHundred) {
    constexpr int kPlayers = 2000;
    const int allLevelUps = int(PackagedTables().list_WeaponData.size()) * (CardData::kTopLevel - 1);
    int stillWaiting = 0;
    // The seeds are fixed, so a run gives the same result each time unless the tables or the rules
    // change.
    for (uint64_t seed = 0; seed < kPlayers; ++seed) {
        stillWaiting += LevelUpsAfter(9, RandomStream(seed)) == 0;
        // Even the luckiest of the players must have at least six level-ups left after 100 wins.
        ASSERT_LT(LevelUpsAfter(100, RandomStream(seed)), allLevelUps - 5);
    }
    // Of 2000 players, at most 19 may still be without a level-up after nine boxes.
    EXPECT_LT(stillWaiting, kPlayers / 100);
}

}  // namespace
}  // namespace corvenly
