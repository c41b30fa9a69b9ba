/*
 * Checks how a save record is read, repaired and written back. Text goes in through
 * DeserializeObject or Salvage, BringIntoRange corrects the values against the game tables, and
 * SerializeObject turns the result into text again. Reading deals with damaged text and
 * BringIntoRange with values that read well but cannot be, and both name what they changed in a
 * list of notes that the tests match by its opening words. The other half of the tests guards the
 * opposite: sound, unknown or merely newer data has to pass through unchanged.
 */
#include <gmock/gmock.h>

#include <functional>

#include "framework/data/GameTables.h"
#include "framework/data/TargetKinds.h"
#include "framework/save/IOHelper.h"
#include "framework/save/SaveRepair.h"

namespace corvenly {
namespace {

using ::testing::ElementsAre;
using ::testing::Key;

// Takes the members without their outer braces. The notes of BringIntoRange are dropped here, so a
// test that looks at them has to call it directly.
SaveData Loaded(const std::string& members) {
    SaveData record = IOHelper::DeserializeObject("{" + members + "}");
    BringIntoRange(record, PackagedTables());
    return record;
}

/// Every member, each with a value that differs from a new record's and that play could have made.
const std::string kSoundMembers =
    R"("AllowUserConsent":-1,"OnlineTimeLog":{"OnlineTimeLogSendTime":5,"online_time_log_index":1,)"
    R"("time_log_list":[{"start":1,"end":2},{"start":3,"end":4}]},"list_LevelStarCount":[0,3,1],)"
    R"("nowSelectWeapon":1,"completeLevel":2,"totalRank":160005,"lastTotalStar":4,)"
    R"("gotDailyFreeGift":"2026-03-09T07:05:01-03:30","isScore":true,"TargetDistance":1.5,"origin":null,)"
    R"("MuteBgm":true,"MuteEffect":false,"BgmVolume":0.1,"EffectVolume":1,"CurrentMoney":250.5,"addMoneyLevel":6,)"
    R"("addShizixingLevel":7,"addXiaoqiuLevel":8,"SensitivityVolume":0.5,"ResolutionVolume":9,"language":22,)"
    R"("Money":10,"PlayerName":"小\"明","Country":11,"NowRank":12,"DeepLinkUri":"a://b",)"
    R"("List_TrophyGet":[true,false],"List_TrophyTime":[13,0],"List_WeaponGot":[1],)"
    R"("SaveLevelDic":{"3":{"1":{"difficulty":2,"TargetNum":3,"etype":40,"PoleActionList":[-1,35,43,100]}}},)"
    R"("AllGotcardsNumber":{"a":1},"AllGotcardsLevel":{},"AllGotcardsData":{"smg1":{"CurrentCardNumber":1,)"
    R"("CurrentCardPower":2,"CurrentBulletNumber":3,"CurrentCardLevel":4,"CardSlider":1.25,)"
    R"("IsInRuningTimeChanged":true,"IsStartVersion":false,"IsMAXLevel":true}},)"
    R"("Pending":{"LevelCoins":102,"LevelBoxes":1,"WalletCash":350,"WheelCoins":1000,"RevenueCoins":260,)"
    R"("BoxCards":[4,0,21],"RateCash":2000,"AskedBoxes":1},"RateRewardPaid":true,)"
    R"("List_BoxSlot":[{"Filled":true,"TimerEnd":1780000100},{"Filled":false,"TimerEnd":0}],"List_GiftDays":[20520])";

// The comparison is of the exact text, so the order of the members, the spelling of numbers such
// as 0.1 and 1.25, the null and the escaped quote all count. A member that the writer gains has to
// be added to kSoundMembers at the place where it is written, or this fails.
TEST(SaveRecord, ASoundRecordComesBackLetterForLetter) {
    const std::string& members = kSoundMembers;
    EXPECT_EQ(IOHelper::SerializeObject(Loaded(members)), "{" + members + "}");
}

TEST(SaveRecord, MembersItDoesNotKnowComeBackAsTheyStand) {
    // As a newer build writes them, at the top and inside the records of the record.
    const std::string newer[] = {
        R"("Later":{"deep":[1,2.50,"\u00e9",null,{"x":true}]})",
        R"("Tint":-0.0)",
        R"("Gems":5)",
        R"("Locked":false)",
        R"("Shine":[3])",
    };
    // Each insertion goes in front of the first place where its anchor occurs: the top, a card,
    // Pending, a box slot and a saved layout. An anchor no longer found in kSoundMembers makes
    // insert throw, so the test cannot quietly lose a case.
    std::string members = kSoundMembers;
    members.insert(0, newer[0] + ",");
    members.insert(members.find(R"("CurrentCardNumber":1)"), newer[1] + ",");
    members.insert(members.find(R"("LevelCoins":102)"), newer[2] + ",");
    members.insert(members.find(R"("TimerEnd":1780000100)"), newer[3] + ",");
    members.insert(members.find(R"("PoleActionList":[-1)"), newer[4] + ",");
    // The second argument makes the record that stands in for whatever cannot be read. An unknown
    // member is no damage, so nothing may be noted.
    const IOHelper::ReadRecord read = IOHelper::Salvage("{" + members + "}", [] { return SaveData(); });
    EXPECT_THAT(read.replaced, ::testing::IsEmpty());
    const std::string written = IOHelper::SerializeObject(read.record);
    // Compares the spelling, not the value: 2.50 must not become 2.5, nor -0.0 become 0. This does
    // not show where a member was written.
    for (const std::string& member : newer) EXPECT_THAT(written, ::testing::HasSubstr(member));
    // And once more, unchanged.
    EXPECT_EQ(IOHelper::SerializeObject(IOHelper::DeserializeObject(written)), written);
}

// Every value here is readable, or at least no reason to give up the record, yet outside what the
// game can use. The name is 255 one-byte letters and two characters of three bytes each, 261 bytes
// in all.
TEST(SaveRecord, WildValuesAreBroughtIntoRangeAndNamed) {
    const GameTables& tables = PackagedTables();
    SaveData record = IOHelper::DeserializeObject(
        "{" +
        std::string(
            R"("Money":1e30,"CurrentMoney":-1e300,"completeLevel":18446744073709551615,"Country":-4,"BgmVolume":7,)"
            R"("totalRank":0,"NowRank":2000000000,"list_LevelStarCount":[9,-1,null,2.7],"List_TrophyGet":[true,true],)"
            R"("List_TrophyTime":[-5],"OnlineTimeLog":{"online_time_log_index":-3},"DeepLinkUri":null,"unknown":[{}],)"
            R"("PlayerName":")" +
            std::string(255, 'a') + "明明\"") +
        "}");
    // The notes are matched from their first letter, so the one on CurrentMoney cannot pass for
    // the one on Money.
    const std::vector<std::string> notes = BringIntoRange(record, tables);
    for (const char* member :
         {"Money (", "CurrentMoney (", "completeLevel (", "Country (", "BgmVolume (", "totalRank (", "NowRank (",
          "list_LevelStarCount[0] (", "list_LevelStarCount[1] (", "List_TrophyTime[0] (", "PlayerName ("})
        EXPECT_THAT(notes, ::testing::Contains(::testing::StartsWith(member)));
    // Too large goes to the upper bound and too small to the lower: 1e30 becomes a thousand
    // million, and -1e300 becomes 0.
    EXPECT_EQ(record.money(), 1'000'000'000);
    EXPECT_EQ(record.CurrentMoney, 0);
    // Beyond what any table could hold, it is the last level with stars.
    EXPECT_EQ(record.completeLevel, 3);
    EXPECT_EQ(record.country(), 0);
    EXPECT_EQ(record.BgmVolume, 1);
    EXPECT_GT(record.totalRank, 0);
    // The rank is held to the total as corrected, not to the 0 that was read, so the total has to
    // be settled first.
    EXPECT_EQ(record.nowRank(), record.totalRank);
    // 9 is cut to 3, -1 is raised to 0, null reads as 0 and 2.7 loses its fraction. The last entry
    // above zero is then at index 3, which is where completeLevel above comes from.
    EXPECT_THAT(record.list_LevelStarCount, ElementsAre(3, 0, 0, 2));
    // The single -5 becomes 0, and the list comes out as long as List_TrophyGet, which has two
    // entries.
    EXPECT_THAT(record.List_TrophyTime.items(), ElementsAre(0, 0));
    EXPECT_EQ(record.OnlineTimeLog.online_time_log_index, 0);
    // Both wide characters are gone as a whole; a cut through the bytes of one would leave text
    // that is not UTF-8.
    EXPECT_EQ(record.playerName(), std::string(255, 'a'));
}

// Runs a table of damaged texts through Salvage. Each row names one note that must be among those
// given and checks the values around the damage, which have to survive it.
TEST(SaveRecord, ADamagedPartOfARecordInsideCostsThatPartOnly) {
    // The members stand without outer braces, which the loop adds. One row uses that: its text
    // closes the record and opens a second one, so that {"Money":10} {"Money":20} is read.
    struct Row {
        const char* members;
        const char* noted;
        // Returns nothing because a fatal assertion needs a void function. Such an assertion
        // leaves this check only, and the loop goes on with the next row.
        std::function<void(const SaveData&)> kept;
    };
    const Row rows[] = {
        {R"("AllGotcardsData":{"smg1":{"CurrentCardNumber":40,"CurrentCardLevel":"top","CardSlider":1.5}})",
         R"(AllGotcardsData entry "smg1".CurrentCardLevel (not a number))",
         [](const SaveData& record) {
             // Only the level was unreadable; the members on either side of it keep their values.
             EXPECT_EQ(record.AllGotcardsData.at("smg1")->CurrentCardNumber, 40);
             EXPECT_EQ(record.AllGotcardsData.at("smg1")->CardSlider, 1.5f);
         }},
        {R"("OnlineTimeLog":{"OnlineTimeLogSendTime":5,"time_log_list":[{"start":1,"end":2},{"start":"x","end":4}]})",
         "OnlineTimeLog.time_log_list[1].start (not a number)",
         [](const SaveData& record) {
             EXPECT_EQ(record.OnlineTimeLog.OnlineTimeLogSendTime, 5);
             // Fatal, since the next line reaches for the second interval. An interval with an
             // unreadable start stays in the list, or the index of every later one would shift.
             ASSERT_EQ(record.OnlineTimeLog.time_log_list.size(), 2u);
             EXPECT_EQ(record.OnlineTimeLog.time_log_list[1].end, 4);
         }},
        {R"("SaveLevelDic":{"3":{"1":{"difficulty":2,"TargetNum":3,"PoleActionList":[1,"two",3]},"x":{}}})",
         R"(SaveLevelDic entry "3" entry "1".PoleActionList[1] (not a number, read as zero))",
         [](const SaveData& record) {
             EXPECT_EQ(record.SaveLevelDic.at(3).at(1).difficulty, 2);
             // The unreadable element becomes 0 instead of being removed, so 3 stays at index 2.
             EXPECT_THAT(record.SaveLevelDic.at(3).at(1).PoleActionList, ElementsAre(1, 0, 3));
         }},
        {R"("Pending":{"LevelCoins":102,"WheelCoins":true,"BoxCards":[4,"card",21]})",
         "Pending.WheelCoins (not a number)",
         [](const SaveData& record) {
             EXPECT_EQ(record.Pending.LevelCoins, 102);
             // As above, "card" holds its place as 0. This row gives more than one note, and only
             // the one on WheelCoins is looked for: true is not taken for 1.
             EXPECT_THAT(record.Pending.BoxCards, ElementsAre(4, 0, 21));
         }},
        {R"("Money":10,"gotDailyFreeGift":"yesterday")", "gotDailyFreeGift (not a date)",
         [](const SaveData& record) {
             EXPECT_EQ(record.money(), 10);
             // The date that newRecord sets below, which shows that the value came from there.
             EXPECT_EQ(record.gotDailyFreeGift.ToText(), "2020-01-01T00:00:00");
         }},
        {R"("AllGotcardsData":{"smg1":{"currentcardnumber":40,"CardSlider":1.5}})",
         R"(AllGotcardsData entry "smg1"."currentcardnumber" (read as CurrentCardNumber))",
         [](const SaveData& record) {
             // A key that differs from a member only in its case is read as that member.
             EXPECT_EQ(record.AllGotcardsData.at("smg1")->CurrentCardNumber, 40);
             // It must not be kept as an unknown member too, or the next save would write the
             // value under both names.
             EXPECT_TRUE(record.AllGotcardsData.at("smg1")->unknown.items.empty());
         }},
        {R"("AllGotcardsNumber":{"a":1,"a":2},"Money":10,"Money":"ten")", R"(AllGotcardsNumber entry "a" (given twice)",
         [](const SaveData& record) {
             // Both values read, so the later one wins. For Money the later one is "ten", which
             // does not read, so the earlier 10 stands.
             EXPECT_EQ(record.AllGotcardsNumber.at("a"), 2);
             // The last that reads.
             EXPECT_EQ(record.money(), 10);
         }},
        // Said to be no UTF-8.
        {R"("Money\u0000":5,"Money":10)", "a key that holds a NUL (dropped with its value)",
         [](const SaveData& record) { EXPECT_EQ(record.money(), 10); }},
        {R"("Money":10} {"Money":20)", "the text after the record (ignored)",
         [](const SaveData& record) { EXPECT_EQ(record.money(), 10); }},
        // As a hand edit leaves them: each of these threw the whole record away.
        {R"("list_LevelStarCount":[3,2,],"AllGotcardsData":{"smg1":{"CurrentCardNumber":4,},},"Other":[1,{"a":2,},],"Money":10,)",
         "list_LevelStarCount (a comma before its end, let pass)",
         [](const SaveData& record) {
             // The comma adds no third element. The commas in the card, in its dictionary and at
             // the end of the record are let pass in the same way.
             EXPECT_THAT(record.list_LevelStarCount, ElementsAre(3, 2));
             EXPECT_EQ(record.AllGotcardsData.at("smg1")->CurrentCardNumber, 4);
             EXPECT_EQ(record.money(), 10);
         }},
        {R"("Money":10.75,"AllGotcardsData":{"smg1":{"CurrentCardNumber":-2.5}})",
         "Money (10.75 is no whole number, 10 taken)",
         [](const SaveData& record) {
             EXPECT_EQ(record.money(), 10);
             // Fractions are cut towards zero: -2.5 gives -2, where rounding down would give -3.
             EXPECT_EQ(record.AllGotcardsData.at("smg1")->CurrentCardNumber, -2);
         }},
        {R"("list_LevelStarCount":[3 2],"Money":10 "PlayerName":"Ann" "Other":{"a":1 "b":[1 2]})",
         "list_LevelStarCount (a comma missing between two elements, let pass)",
         [](const SaveData& record) {
             // Without its comma, 3 2 must be read neither as 32 nor as a list that ends after 3.
             EXPECT_THAT(record.list_LevelStarCount, ElementsAre(3, 2));
             EXPECT_EQ(record.money(), 10);
             EXPECT_EQ(record.playerName(), "Ann");
         }},
    };
    // A new record, as far as these rows look at it.
    const auto newRecord = [] {
        SaveData record;
        // A fixed date, so that the row with an unreadable one has something exact to compare
        // with.
        record.gotDailyFreeGift = DateTime::Parse("2020-01-01T00:00:00").value();
        return record;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.members);
        // Doubled braces stand for single ones in a format string, so the result is the members
        // between one pair of braces.
        const IOHelper::ReadRecord read = IOHelper::Salvage(fmt::format("{{{}}}", row.members), newRecord);
        // A row may cause further notes, as the one with a comma at every end does; only the named
        // one is required.
        EXPECT_THAT(read.replaced, ::testing::Contains(::testing::StartsWith(row.noted)));
        row.kept(read.record);
    }
    // A record cut short keeps its whole members; one cut in its number may have lost digits, and is not taken.
    for (const char* cut : {R"({"Money":10,"NowRank":12)", R"({"Money":10,"PlayerName":"An)", R"({"Money":10,)"}) {
        SCOPED_TRACE(cut);
        const IOHelper::ReadRecord read = IOHelper::Salvage(cut, newRecord);
        EXPECT_EQ(read.record.money(), 10);
        // The first text stops right after 12, which could have been the start of 120. Neither of
        // the other two has this member, so all three must give the new record's rank.
        EXPECT_EQ(read.record.nowRank(), newRecord().nowRank());
        EXPECT_EQ(read.record.playerName(), newRecord().playerName());
        // Exactly one note: the members that are absent because of the cut are not listed one by
        // one.
        EXPECT_THAT(read.replaced, ElementsAre(::testing::StartsWith("the record (cut short after")));
    }
    // Text that is no JSON at all is not taken for a record.
    EXPECT_THROW(IOHelper::Salvage(R"({"Money":10,])", newRecord), std::runtime_error);
}

// Covers rewards that were granted but not yet chosen. Amounts below zero become 0 and large ones
// are limited; WheelCoins is in range, so it keeps its 7 and is absent from the expected notes.
TEST(SaveRecord, RewardsWaitingForAChoiceAreBoundedAndNamed) {
    SaveData record = IOHelper::DeserializeObject(
        R"({"Pending":{"LevelCoins":-1000,"LevelBoxes":-3,"WalletCash":1000000000,"WheelCoins":7,)"
        R"("RevenueCoins":260,"BoxCards":[-1,999,3],"RateCash":-5,"AskedBoxes":2000000000}})");
    // Set after reading, so the excess slots are met by BringIntoRange alone.
    record.List_BoxSlot.resize(5000);
    const std::vector<std::string> notes = BringIntoRange(record, PackagedTables());
    for (const char* member : {"Pending.LevelCoins (", "Pending.LevelBoxes (", "Pending.WalletCash (",
                               "Pending.BoxCards (", "Pending.RateCash (", "Pending.AskedBoxes (", "List_BoxSlot ("})
        EXPECT_THAT(notes, ::testing::Contains(::testing::StartsWith(member)));
    EXPECT_EQ(record.Pending.LevelCoins, 0);
    EXPECT_EQ(record.Pending.LevelBoxes, 0);
    // An upper limit only, as are the checks of AskedBoxes and List_BoxSlot below, so the exact
    // bounds may be tuned beneath these figures.
    EXPECT_LE(record.Pending.WalletCash, 1'000'000);
    EXPECT_EQ(record.Pending.WheelCoins, 7);
    // Cards that do not exist are removed, not set to 0, as 0 is itself a card number that a sound
    // record holds.
    EXPECT_THAT(record.Pending.BoxCards, ElementsAre(3));
    EXPECT_EQ(record.Pending.RateCash, 0);
    EXPECT_LE(record.Pending.AskedBoxes, 1000);
    EXPECT_LE(record.List_BoxSlot.size(), 16u);
}

// Absent members take the value of a new record. Reading them as 0 would silence the game for a
// player whose file merely lacks them.
TEST(SaveRecord, AFileWithoutTheVolumesGetsThoseOfANewRecord) {
    const SaveData record = Loaded(R"("Money":10)");
    EXPECT_EQ(record.BgmVolume, 1);
    EXPECT_EQ(record.EffectVolume, 1);
    EXPECT_EQ(record.SensitivityVolume, 1);
}

TEST(SaveRecord, EveryOwnedWeaponExistsOnceAndHasAUsableCardAndUnknownOnesAreKept) {
    const SaveData record = Loaded(
        R"("List_WeaponGot":[4,4,22,-1,1],"nowSelectWeapon":7,)"
        R"("AllGotcardsData":{"smg1":{"CurrentBulletNumber":-2,"CurrentCardLevel":99},"Pistol2":null,"laser":{},)"
        R"("sr1":{"CurrentBulletNumber":2147483648}})");
    // 22 and "laser" are beyond this build's table of 22 weapons, as a later build could add them.
    EXPECT_THAT(record.List_WeaponGot.items(), ElementsAre(4, 22, 1));
    // 7 is neither one of the weapons left nor an index into those three, so the choice falls back
    // to 0.
    EXPECT_EQ(record.nowSelectWeapon, 0);
    // Fatal, because the lines below follow the pointers of these entries. The map is in byte
    // order, which puts the capital P first. The null under "Pistol2" has become a real card.
    ASSERT_THAT(record.AllGotcardsData, ElementsAre(Key("Pistol2"), Key("laser"), Key("smg1"), Key("sr1")));
    // A battle shows a picture for every shot.
    EXPECT_LE(record.AllGotcardsData.at("sr1")->CurrentBulletNumber, 1000);
    EXPECT_EQ(record.AllGotcardsData.at("Pistol2")->CurrentCardLevel, 1);
    EXPECT_EQ(record.AllGotcardsData.at("smg1")->CurrentCardLevel, CardData::kTopLevel);
    // A negative count falls back to the weapon's own figure in the table, not to 0. The
    // 2147483648 of "sr1" is one more than a 32-bit int holds and has to end within the limit too,
    // whatever it was read as.
    EXPECT_EQ(record.AllGotcardsData.at("smg1")->CurrentBulletNumber, PackagedTables().list_WeaponData[1].Bullet);
}

TEST(SaveRecord, ImpossibleLayoutsAreDropped) {
    // Built from the number of board kinds instead of written out, so it stays just past the last
    // kind when one is added.
    const int pastTheBoards = slotcode::Of(EDamBoardType(kBoardKinds));
    // Each level but the first has one thing wrong: a level number of -1 or 9999, no layouts, a
    // layout numbered 0, an etype of 41 where the sound record has 40, a difficulty of 4, a huge
    // TargetNum, or an unknown board.
    const SaveData record = Loaded(
        R"("SaveLevelDic":{"1":{"1":{}},"-1":{"1":{}},"9999":{"1":{}},"2":{},"3":{"0":{}},"4":{"1":{},"2":{"etype":41}},)"
        R"("5":{"1":{"difficulty":4}},"6":{"1":{"TargetNum":2e9}},"7":{"1":{"PoleActionList":[)" +
        std::to_string(pastTheBoards) + "]}}}");
    // Level 4 goes as a whole although its first layout is sound.
    EXPECT_THAT(record.SaveLevelDic, ElementsAre(Key(1)));
}

TEST(SaveRecord, ProgressBeyondShorterTablesIsKept) {
    // As a record of a build with longer tables, or tables damaged on the disk, looks to this one.
    GameTables shorter = PackagedTables();
    // Ten levels, four trophies and five weapons, while the record below reaches level 30, twelve
    // trophies and weapon 9.
    shorter.list_LevelData.resize(10);
    shorter.list_TrophyData.resize(4);
    shorter.list_WeaponData.resize(5);
    SaveData record = IOHelper::DeserializeObject("{" + kSoundMembers + "}");
    record.completeLevel = 30;
    record.list_LevelStarCount.assign(30, 3);
    // Thirty levels of three stars make 90, so the total agrees with the list.
    record.lastTotalStar = 90;
    record.List_TrophyGet.items().assign(12, true);
    // Twelve entries, to match List_TrophyGet. Lists of different lengths would be evened out, and
    // the comparison at the end would fail for that reason instead.
    record.List_TrophyTime.items() = {0, 0, 0, 0, 0, 3600, 0, 0, 0, 0, 0, 120};
    record.List_WeaponGot.items() = {1, 9};
    // A card of its own, because the dictionary holds shared pointers; copying the pointer would
    // put one card under two names.
    record.AllGotcardsData["sr4"] = std::make_shared<CardData>(*record.AllGotcardsData.at("smg1"));
    record.SaveLevelDic[25] = record.SaveLevelDic.at(3);
    const std::string before = IOHelper::SerializeObject(record);

    EXPECT_THAT(BringIntoRange(record, shorter), ::testing::IsEmpty());
    EXPECT_EQ(IOHelper::SerializeObject(record), before);
}

// The counterpart of the test above: sizes that no table, however long, would explain are cut
// down, so that a save stays small.
TEST(SaveRecord, WhatNoPlayMakesIsDroppedAndNoted) {
    SaveData record = IOHelper::DeserializeObject("{" + kSoundMembers + "}");
    record.DeepLinkUri = "corvenly://" + std::string(200'000, 'x');
    for (int i = 0; i < 1000; ++i) record.AllGotcardsLevel[fmt::format("weapon{}", i)] = i;
    const std::string longName = "a weapon whose name is far longer than any weapon's name could be, and then some";
    record.AllGotcardsData[longName] = std::make_shared<CardData>();
    record.List_TrophyTime.items().assign(100'000, 0);
    record.list_LevelStarCount.assign(100'000, 1);
    record.OnlineTimeLog.time_log_list.assign(1'000'000, {1, 2});
    // The last interval differs from all the others, so it can be recognised after the list is
    // shortened.
    record.OnlineTimeLog.time_log_list.back() = {3, 4};
    record.OnlineTimeLog.online_time_log_index = 999'999;
    // Level 5000 is dropped, whereas level 25 is kept above even with a table of ten. The bound is
    // thus not the length of the table.
    record.SaveLevelDic[5000] = record.SaveLevelDic.at(3);

    const std::vector<std::string> notes = BringIntoRange(record, PackagedTables());
    for (const char* member : {"DeepLinkUri", "AllGotcardsLevel", "AllGotcardsData", "List_TrophyTime",
                               "list_LevelStarCount", "OnlineTimeLog", "SaveLevelDic"})
        EXPECT_THAT(notes, ::testing::Contains(::testing::StartsWith(member)));
    EXPECT_EQ(record.DeepLinkUri, "");
    EXPECT_LT(record.AllGotcardsLevel.size(), 100u);
    EXPECT_FALSE(record.AllGotcardsData.contains(longName));
    EXPECT_TRUE(record.AllGotcardsData.contains("smg1"));
    EXPECT_LT(record.List_TrophyTime.size(), 100);
    EXPECT_LT(record.list_LevelStarCount.size(), 2000u);
    // The newest intervals are kept, and the running one is still the running one.
    EXPECT_EQ(record.OnlineTimeLog.time_log_list.at(size_t(record.OnlineTimeLog.online_time_log_index)).start, 3);
    EXPECT_THAT(record.SaveLevelDic, ElementsAre(Key(3)));
    // What is left is small enough to write at every save.
    EXPECT_LT(IOHelper::SerializeObject(record).size(), 2'000'000u);
}

// JSON has no way to write NaN, and the name ends after two bytes of a three-byte character.
// Writing must still give text that can be read.
TEST(SaveRecord, WhatJsonCannotHoldDoesNotSpoilTheFile) {
    SaveData record;
    record.CurrentMoney = NAN;
    record.SetPlayerName("cut \xE6\x98");
    // The NaN comes back as 0. The broken name is not compared; it only must not make either step
    // throw.
    EXPECT_EQ(IOHelper::DeserializeObject(IOHelper::SerializeObject(record)).CurrentMoney, 0);
}

TEST(SaveRecord, DatesAreIso8601) {
    const std::pair<const char*, const char*> readable[] = {
        {"2020-01-01T00:00:00", "2020-01-01T00:00:00"},
        {"2024-02-29T23:59:59.1234567+08:00", "2024-02-29T23:59:59+08:00"},
        {"0001-01-01T10:00:00Z", "0001-01-01T10:00:00+00:00"},
    };
    // Fractions of a second are dropped, Z is written as +00:00, and a time without an offset
    // stays without one.
    for (const auto& [text, written] : readable) EXPECT_EQ(DateTime::Parse(text).value().ToText(), written);
    // An empty text, a leap day in a common year, an hour past 23 and an impossible offset give no
    // date at all, instead of being carried over into the next day or month.
    for (const char* text : {"", "2023-02-29T00:00:00", "2020-01-01T24:00:00", "2020-01-01T00:00:00+99:00"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

}  // namespace
}  // namespace corvenly
