/*
 * Plays a level to get a full save, damages its text in one way for each row of a table, starts
 * the game on it and compares the save written afterwards with the played one. A row says how to
 * damage the text and what may differ; other members must come back unchanged, OnlineTimeLog
 * apart. The log and the numbered copy of the damaged file are checked too. The last test loads
 * progress beyond this build's tables and lets random input run over it.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "framework/data/GameTables.h"
#include "framework/save/IOHelper.h"
#include "support/GameTest.h"

namespace corvenly {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using ::testing::HasSubstr;

/// Replaces the first `from` in `text`, which must be there.
std::string Swap(std::string text, std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    // Without the throw, a change in how the record is written would leave the text undamaged, and
    // the row would pass without testing anything.
    if (at == std::string::npos) throw std::logic_error(fmt::format("the record has no {}", from));
    return text.replace(at, from.size(), to);
}

/// One way a save file is damaged, and what a start makes of it.
struct Damage {
    const char* made;
    // Gets the record as plain JSON and returns the whole content of the file. A row may return
    // plain JSON or encipher it itself, as both forms are loaded.
    std::function<std::string(const std::string& json)> damage;
    /// Members that take a new record's value: that value, or null for a drawn player name.
    std::map<std::string, Json> replaced;
    /// What the report says, one piece each; empty when the file is sound and nothing is reported.
    std::vector<std::string> reported;
    /// Members that the start changes in a way of its own, and that no row can compare.
    std::vector<std::string> changed = {};
    /// Pieces of JSON text that the record written after the start holds as they stand.
    std::vector<std::string> kept = {};
};

/// The enciphered form of a record, as the game writes it.
std::string Enciphered(const std::string& json) {
    return IOHelper::RijndaelEncrypt(json, IOHelper::SaveKey());
}

std::string Member(const std::string& json, const std::string& key) {
    // Parsing and dumping again brings the value into one form, so spacing does not count in a
    // comparison. A missing member makes at() throw.
    return Json::parse(json).at(key).dump();
}

// The pieces that the rows search for, such as "Money":1234 or "PlayerName":"Ann", are values that
// the test stores before it damages anything. Changing them there means changing them here.
const Damage kDamages[] = {
    {"nothing", [](const std::string& json) { return json; }, {}, {}},
    {"a bool written as a number",
     [](const std::string& json) { return Swap(json, R"("MuteBgm":true)", R"("MuteBgm":1)"); },
     {{"MuteBgm", false}},
     {"MuteBgm (not true or false)"}},
    {"a number that no double holds",
     [](const std::string& json) { return Swap(json, R"("Money":1234)", R"("Money":1e400)"); },
     {{"Money", 3000}},
     {"Money (a number too large to read)"}},
    {"a layout under a level that is no number",
     [](const std::string& json) { return Swap(json, R"("SaveLevelDic":{)", R"("SaveLevelDic":{"abc":{},)"); },
     {},
     {R"(SaveLevelDic entry "abc")"}},
    {"a byte that is not UTF-8 in the name",
     [](const std::string& json) { return Swap(json, R"("PlayerName":"Ann")", "\"PlayerName\":\"A\xFFnn\""); },
     {{"PlayerName", nullptr}},
     {"PlayerName (text that is not UTF-8)"}},
    {"text where numbers and records belong",
     [](const std::string& json) {
         // The added key takes over the old value, which keeps the record valid JSON:
         // "OnlineTimeLog":{...} becomes "OnlineTimeLog":7,"Unknown":{...}.
         return Swap(Swap(json, R"("Money":1234)", R"("Money":"much")"), R"("OnlineTimeLog":)",
                     R"("OnlineTimeLog":7,"Unknown":)");
     },
     {{"Money", 3000}},
     {"Money (not a number)", "OnlineTimeLog (not an object)"},
     {"OnlineTimeLog"}},
    {"members that an older file lacks",
     [](const std::string& json) {
         // Nothing is reported here, because members are missing and no unknown key stands beside
         // them, as in an older file. The row with "MoneyPaid" shows the other case, where a
         // missing member is reported.
         Json record = Json::parse(json);
         record.erase("Money");
         record.erase("PlayerName");
         record.erase("BgmVolume");
         return record.dump();
     },
     {{"Money", 3000}, {"PlayerName", nullptr}, {"BgmVolume", 1}},
     {}},
    {"one bad star count and one bad field of a card",
     [](const std::string& json) {
         Json record = Json::parse(json);
         // A bad element is read as zero and not dropped, so the counts after it stay with their
         // levels.
         record["list_LevelStarCount"][0] = "three";
         // The card keeps its other fields; the bad one was false as it is in a new card.
         record["AllGotcardsData"]["Pistol1"]["IsMAXLevel"] = "no";
         return record.dump();
     },
     {},
     {"list_LevelStarCount[0] (not a number, read as zero)",
      R"(AllGotcardsData entry "Pistol1".IsMAXLevel (not true or false))"},
     {"list_LevelStarCount"}},
    {"values that read but that no play makes",
     [](const std::string& json) {
         // A number out of range goes to the nearest end and not to a new record's value: -500
         // becomes 0, not 3000, and in a later row 1e308 becomes 1000000000. The key "x" takes
         // over the old date, which keeps the text valid.
         return Swap(Swap(json, R"("Money":1234)", R"("Money":-500)"), R"("gotDailyFreeGift":")",
                     R"("gotDailyFreeGift":"soon","x":")");
     },
     {{"Money", 0}, {"gotDailyFreeGift", "2020-01-01T00:00:00"}},
     {"Money (-500 is beyond the 0 to", "gotDailyFreeGift (not a date)"}},
    {"text after the record",
     [](const std::string& json) { return json + "\n}garbage"; },
     {},
     {"the text after the record (ignored)"}},
    {"members beyond what any play makes",
     [](const std::string& json) {
         Json record = Json::parse(json);
         // The prefix has 11 bytes, which with the 100000 letters makes the 100011 that the report
         // names.
         record["DeepLinkUri"] = "corvenly://" + std::string(100'000, 'a');
         for (int i = 0; i < 300'000; ++i) record["AllGotcardsNumber"][fmt::format("w{}", i)] = i;
         return record.dump();
     },
     {{"DeepLinkUri", ""}},
     {"DeepLinkUri (100011 bytes", "AllGotcardsNumber ("},
     {"AllGotcardsNumber"}},
    {"members of a newer build, at the top and inside a layout, a card and the waiting rewards",
     [](const std::string& json) {
         // Unknown members must keep their spelling, not just their value. A parse and a dump
         // would turn 2.50 into 2.5 and write the escaped letter out, so `kept` is searched as
         // text. The members that receive an addition are listed as changed, since they no longer
         // equal the played ones.
         std::string newer =
             Swap(json, R"("AllowUserConsent":)", R"("NewThing":{"a":[1,2.50,"x\u00e9"]},"AllowUserConsent":)");
         newer = Swap(newer, R"("PoleActionList":[)", R"("Shine":[1,2.50],"PoleActionList":[)");
         newer = Swap(newer, R"("CurrentCardNumber":7)", R"("CurrentCardNumber":7,"Glow":{"tier":2})");
         return Swap(newer, R"("Pending":{)", R"("Pending":{"Gems":5,)");
     },
     {},
     {},
     {"AllGotcardsData", "Pending", "SaveLevelDic"},
     {R"("NewThing":{"a":[1,2.50,"x\u00e9"]})", R"("Shine":[1,2.50])", R"("Glow":{"tier":2})", R"("Gems":5)"}},
    {"a key that is not UTF-8, one misspelt and one given twice",
     [](const std::string& json) {
         // The literal is split after \xFF because a hex escape takes in all hex digits that
         // follow, and the B of "Bgm" is one.
         std::string keys = Swap(json, R"("MuteBgm":true)",
                                 "\"Mute\xFF"
                                 "Bgm\":true");
         keys = Swap(keys, R"("PlayerName":"Ann")", R"("playername":"Ann")");
         // Both volumes can be read, so the last one, 0.5, is taken. The misspelt player name
         // needs no entry in `replaced`, since its value still reaches PlayerName.
         return Swap(keys, R"("BgmVolume":0.25)", R"("BgmVolume":0.25,"BgmVolume":0.5)");
     },
     {{"MuteBgm", false}, {"BgmVolume", 0.5}},
     {"a key that is not UTF-8 (dropped with its value)", R"("playername" (read as PlayerName))",
      "BgmVolume (given twice, the last one that reads taken)"}},
    {"a key misspelt past one letter, whose member is then missing",
     [](const std::string& json) { return Swap(json, R"("Money":1234)", R"("MoneyPaid":1234)"); },
     {{"Money", 3000}},
     {R"(Money (missing, while the record holds keys unknown here: "MoneyPaid"))"},
     {},
     {R"("MoneyPaid":1234)"}},
    {"tokens that JSON lacks",
     [](const std::string& json) {
         std::string tokens = Swap(json, R"("BgmVolume":0.25)", R"("BgmVolume":NaN)");
         tokens = Swap(tokens, R"("Money":1234)", R"("Money":0x10)");
         // The new element goes in front and moves the star counts on by one place, so the list is
         // excused from the comparison.
         return Swap(tokens, R"("list_LevelStarCount":[)", R"("list_LevelStarCount":[-Infinity,)");
     },
     {{"BgmVolume", 1}, {"Money", 3000}},
     {R"(BgmVolume ("NaN", which is no value))", R"(Money ("0x10", which is no value))",
      R"(list_LevelStarCount[0] ("-Infinity", which is no value, read as zero))"},
     {"list_LevelStarCount"}},
    {"Base64 without its padding, after a byte-order mark and before NUL bytes and white space",
     [](const std::string& json) {
         // The padding only fills up the last group of four characters. The number of characters
         // left shows how many bytes that group holds, so no data is lost.
         std::string base64 = Enciphered(json);
         while (base64.ends_with('=')) base64.pop_back();
         return "\xEF\xBB\xBF" + base64 + std::string(3, '\0') + "\n \n";
     },
     {},
     {}},
    {"plain JSON after a byte-order mark and before NUL bytes",
     [](const std::string& json) { return "\xEF\xBB\xBF" + json + std::string(4096, '\0'); },
     {},
     {}},
    {"two byte-order marks before Base64, as an editor puts one before another",
     [](const std::string& json) { return "\xEF\xBB\xBF\xEF\xBB\xBF" + Enciphered(json); },
     {},
     {}},
    {"two byte-order marks before plain JSON",
     [](const std::string& json) { return "\xEF\xBB\xBF\xEF\xBB\xBF" + json; },
     {},
     {}},
    {"values nested far deeper than any record: a member of no build, and one in a list of numbers",
     [](const std::string& json) {
         // A reader that calls itself for each bracket would need 100000 nested calls. The two
         // places also end differently: the unknown member is dropped, while the element in the
         // list of numbers is read as zero.
         const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
         return Swap(Swap(json, R"("AllowUserConsent":)", R"("Deep":)" + deep + R"(,"AllowUserConsent":)"),
                     R"("list_LevelStarCount":[)", R"("list_LevelStarCount":[)" + deep + ",");
     },
     {},
     {R"("Deep" (a member this build does not know, nested deeper than 256, dropped))",
      "list_LevelStarCount[0] (not a number, read as zero)"},
     {"list_LevelStarCount"}},
    {"unknown members that no build writes: a token JSON lacks, a terminal's escapes in a key and in text, a broken "
     "byte, inside a card too",
     [](const std::string& json) {
         std::string odd =
             Swap(json, R"("AllowUserConsent":)",
                  "\"Title\":\"\x1b]0;OWNED\x07\x1b[31m\",\"Bad\x1b[2JKey\":1,\"Gems\":NaN,\"Bytes\":[\"a\xFF\"],"
                  "\"Kept\":{\"a\":[1]},\"AllowUserConsent\":");
         return Swap(odd, R"("CurrentCardNumber":7)", R"("CurrentCardNumber":7,"Glow":0x10)");
     },
     {},
     {R"("Title" (a member this build does not know, which is no JSON value, dropped))",
      R"("Bad\u001b[2JKey" (a member this build does not know)", R"("Gems" (a member this build does not know)",
      R"("Bytes" (a member this build does not know)",
      R"(AllGotcardsData entry "Pistol1"."Glow" (a member this build does not know, which is no JSON value)"},
     {},
     {R"("Kept":{"a":[1]})"}},
    // Everything before the cut is kept; the member that it runs through and those after it start as in a new record.
    {"a plain record cut short in the middle of a card's number",
     [](const std::string& json) {
         // The text ends right behind the 7. Nothing shows whether more digits followed, so the
         // number cannot be relied on.
         return json.substr(
             0, json.find(R"("CurrentCardNumber":7)") + std::string_view(R"("CurrentCardNumber":7)").size());
     },
     {},
     {"the record (cut short after"},
     {"AllGotcardsData", "Pending", "RateRewardPaid", "List_BoxSlot"}},
    {"an enciphered record cut short, by a copy that stopped",
     [](const std::string& json) {
         const std::string whole = Enciphered(json);
         // Base64 writes 3 bytes as 4 characters, so this cuts about where "Pending" stands in the
         // plain text. For a position of 3000 it keeps 3000 / 3 * 4 + 1 = 4001 characters, one
         // more than whole groups, so the last group is broken as well.
         return whole.substr(0, json.find(R"("Pending":)") / 3 * 4 + 1);
     },
     {},
     {"the record (cut short after"},
     {"AllGotcardsData", "Pending", "RateRewardPaid", "List_BoxSlot"}},
    // Each of the first two threw the whole record away, and the fraction was taken without a word.
    {"a hand edit: a comma before an end, one left out, and a fraction where a whole number stands",
     [](const std::string& json) {
         // The last character is the closing brace, which is taken off and put back behind the
         // extra comma.
         std::string edited = json.substr(0, json.size() - 1) + ",\n}";
         edited = Swap(edited, R"("Country":)", R"("NewThing":[1,],"Country":)");
         edited = Swap(edited, R"(,"PlayerName":"Ann")", R"( "PlayerName":"Ann")");
         // The fraction is cut to 1234, the value that stood there before, so Money needs no entry
         // in `replaced`.
         return Swap(edited, R"("Money":1234)", R"("Money":1234.5)");
     },
     {},
     {"the record (a comma before its end, let pass)", "the record (a comma missing between two members, let pass)",
      R"("NewThing" (a member this build does not know, which is no JSON value, dropped))",
      "Money (1234.5 is no whole number, 1234 taken)"}},
    {"an enciphered record whose end a power cut left as NUL bytes",
     [](const std::string& json) {
         std::string whole = Enciphered(json);
         const size_t lost = json.find(R"("Pending":)") / 3 * 4 + 1;
         // The file keeps its full length, so its size does not show the loss. The NUL bytes have
         // to be recognised as the place where the record ends.
         return whole.replace(lost, std::string::npos, whole.size() - lost, '\0');
     },
     {},
     {"the record (cut short after"},
     {"AllGotcardsData", "Pending", "RateRewardPaid", "List_BoxSlot"}},
    // Each was kept at some hundreds of bytes: an 8 MiB record of them took 150 MB to read.
    {"more members unknown to this build than any build adds, inside a card",
     [](const std::string& json) {
         std::string many;
         // Of the members u0 to u19999 the first 4096 stay, up to u4095. The report names u4096
         // and counts the rest: 20000 - 4096 - 1 = 15903.
         for (int i = 0; i < 20'000; ++i) many += fmt::format(R"(,"u{}":{})", i, i);
         return Swap(json, R"("CurrentCardNumber":7)", R"("CurrentCardNumber":7)" + many);
     },
     {},
     {R"(AllGotcardsData entry "Pistol1"."u4096" and 15903 more (members beyond)"},
     {"AllGotcardsData"},
     {R"("u4095":4095})"}},
    // A note for each took more memory than the record: an 8 MiB file of them, some hundred megabytes.
    {"a list of many bad elements, of which the report counts those it does not name",
     [](const std::string& json) {
         std::string bad;
         // Of these 300000 elements the report only counts 299989, which keeps it short however
         // long the list is.
         for (int i = 0; i < 300'000; ++i) bad += R"("x",)";
         return Swap(json, R"("list_LevelStarCount":[)", R"("list_LevelStarCount":[)" + bad);
     },
     {},
     {"list_LevelStarCount[0] (not a number, read as zero)", "and 299989 more."},
     {"list_LevelStarCount"}},
    {"a wallet beyond any number",
     [](const std::string& json) { return Swap(json, R"("Money":1234)", R"("Money":1e308)"); },
     {{"Money", 1'000'000'000}},
     {"Money (1e308 is beyond the 0 to 1000000000 that play makes"}},
    {"waiting rewards and progress beyond any play",
     [](const std::string& json) {
         Json record = Json::parse(json);
         // Waiting rewards are paid at the start, so they must be limited before they reach the
         // wallet, which ends at 1234 + 402 + 100 = 1736. Of the 3000 box cards 2982 are dropped
         // and 18 paid. Pending and completeLevel are in neither list, so both must equal the
         // played record again: the rewards empty, the progress as it was.
         record["Pending"]["LevelCoins"] = 1e15;
         record["Pending"]["BoxCards"] = std::vector<int>(3000, 0);
         record["Pending"]["RateCash"] = 1'000'000'000;
         record["completeLevel"] = 1'000'000'000;
         return record.dump();
     },
     // The largest level reward, the thanks for a rating and the cards of the largest box are paid.
     {{"Money", 1234 + 2 * 201 + 100}},
     {"Pending.LevelCoins (1e+15 is beyond the 0 to 502", "Pending.RateCash (1000000000 is beyond the 0 to 2000",
      "Pending.BoxCards (2982 entries", "completeLevel (1000000000 is beyond"},
     {"CurrentMoney", "AllGotcardsData", "List_WeaponGot"}},
};

class DamagedSave : public GameTest {
protected:
    fs::path file() const { return folder.path() / "Data/Save"; }

    /// The record of the file, as JSON text.
    std::string Stored() const { return IOHelper::SerializeObject(IOHelper::GetData(file()).value()); }
};

TEST_F(DamagedSave, KeepsEveryMemberThatReadsAndTheFileAsItWas) {
    // A record from real play, with layouts, stars and cards, and values that differ from a new record's.
    Start(GameMode::target, [](SaveData& record) { record.completeLevel = 3; });
    driver->Tap("btn_Play");
    driver->Autoplay();
    // These values are set in a second start, after the level is won, so that its reward cannot
    // change them. They differ from a new record's, such as 3000 for the money and 1 for the
    // volume, so a member that was reset cannot pass for one that was kept.
    Start(GameMode::target, [](SaveData& record) {
        record.SetMoney(1234);
        record.SetPlayerName("Ann");
        record.MuteBgm = true;
        record.BgmVolume = 0.25f;
        // The 7 is the "CurrentCardNumber":7 that several rows look for.
        record.AllGotcardsData["Pistol1"] = std::make_shared<CardData>(7, 4, 18, 2, 0.5f, false, false, false);
        record.Pending = {};  // the won level's reward, paid on its panel in play
    });
    // Stored reads the file and not the running game, so the record has to be written out first.
    Quit();
    const std::string played = Stored();
    const Json playedMembers = Json::parse(played);
    // The quote after the brace shows that play left at least one layout. The row that puts an
    // "abc" entry and a comma in front relies on that, as the comma needs an entry behind it.
    ASSERT_THAT(played, HasSubstr(R"("SaveLevelDic":{")"));

    for (int number = 0; const Damage& row : kDamages) {
        SCOPED_TRACE(row.made);
        // Each row damages the same played text, not what the row before left in the file, so rows
        // do not build on each other.
        const std::string damaged = row.damage(played);
        IOHelper::CreateFile(file(), damaged);
        Start();
        Quit();
        const std::string loaded = Stored();
        // The loop goes by the played record's members. A member that is only in the loaded record
        // is not compared here; `kept` looks for those.
        for (const auto& [key, value] : playedMembers.items()) {
            SCOPED_TRACE(key);
            if (std::ranges::count(row.changed, key) || key == "OnlineTimeLog") continue;
            const auto replaced = row.replaced.find(key);
            if (replaced == row.replaced.end()) {
                EXPECT_EQ(Member(loaded, key), value.dump());
            } else if (replaced->second.is_null()) {
                // A new name is drawn at random, so it is held against a pattern: "Player" and a
                // number from 150000 to 199999.
                EXPECT_THAT(Member(loaded, key), ::testing::MatchesRegex(R"("Player1[5-9][0-9]{4}")"));
            } else {
                // Parsed values are compared, so a number may be written as 1 or 1.0 and still
                // match.
                EXPECT_EQ(Json::parse(Member(loaded, key)), replaced->second);
            }
        }
        for (const std::string& piece : row.kept) EXPECT_THAT(loaded, HasSubstr(piece));
        const std::string log = ReadFile(folder.path() / "corvenly.log").value_or("");
        // Copies are numbered through the whole table, and `number` goes up only for rows that
        // report something. For a sound row this is the next free name, which must still be
        // unused.
        const fs::path copy = fmt::format("{}.damaged-{}", file().string(), number + 1);
        if (row.reported.empty()) {
            EXPECT_FALSE(fs::exists(copy));
            continue;
        }
        ++number;
        // EXPECT_EQ would print both texts on a failure, and in some rows they run to megabytes.
        EXPECT_TRUE(ReadFile(copy) == damaged);
        // A piece must begin an entry of the report, either the first one after the fixed sentence
        // or a later one after "; ". A match in the middle of another entry does not count.
        for (const std::string& piece : row.reported)
            EXPECT_TRUE(log.find(fmt::format("is partly damaged. These start as in a new record, and everything else "
                                             "is kept: {}",
                                             piece)) != std::string::npos ||
                        log.find("; " + piece) != std::string::npos)
                << piece;
        EXPECT_NE(log.find("The file as it was is kept as " + copy.string()), std::string::npos);
    }
}

TEST_F(DamagedSave, ProgressBeyondTheTablesIsKeptAndEveryPageCopesWithIt) {
    // What a build with longer tables leaves behind: more levels done, more trophies, a weapon this one lacks.
    const GameTables& tables = PackagedTables();
    const int levels = int(tables.list_LevelData.size()), trophies = int(tables.list_TrophyData.size());
    // Weapons are numbered from 0, so the table's size is already the first number without a row.
    // With 22 weapons this is 25.
    const int beyond = int(tables.list_WeaponData.size()) + 3;
    Start(GameMode::target, [&](SaveData& record) {
        record.completeLevel = levels + 30;
        // The list gets one count for each completed level, so the stars and the progress agree
        // with each other.
        record.list_LevelStarCount.assign(size_t(levels + 30), 3);
        record.List_TrophyGet.items().assign(size_t(trophies + 4), true);
        record.List_TrophyTime.items().assign(size_t(trophies + 4), 60);
        record.List_WeaponGot.Add(beyond);
        record.AllGotcardsData["laser9"] = std::make_shared<CardData>(4, 5, 6, 2, 0.5f, false, false, false);
    });
    Quit();
    const std::string kept = Stored();

    // Each start loads what the run before it wrote. Going back to the first mode would therefore
    // also show progress that was lost in the other one.
    for (const GameMode mode : {GameMode::target, GameMode::ball, GameMode::target}) {
        Start(mode);
        // Checked before the random input, so a loss while loading is told apart from one in play.
        EXPECT_EQ(save().completeLevel, levels + 30);
        driver->Monkey(40);
        Quit();
    }
    const Json record = Json::parse(Stored());
    // The monkey may buy weapons and win stars, but what was there stays.
    for (const char* key : {"completeLevel", "List_TrophyGet"}) EXPECT_EQ(record[key], Json::parse(kept)[key]) << key;
    // The list is searched instead of compared, as weapons bought on the way may have been added
    // to it.
    EXPECT_THAT(record["List_WeaponGot"].get<std::vector<int>>(), ::testing::Contains(beyond));
    EXPECT_EQ(record["list_LevelStarCount"].size(), size_t(levels + 30));
    EXPECT_EQ(record["AllGotcardsData"]["laser9"], Json::parse(kept)["AllGotcardsData"]["laser9"]);
    // Progress somewhat beyond the tables is not taken for damage, so no copy is made. The billion
    // completed levels in the table of damages are.
    EXPECT_FALSE(fs::exists(file().string() + ".damaged-1"));
}

}  // namespace
}  // namespace corvenly
