/*
 * Checks how table text becomes typed records, how a fault names its place and which language
 * column a text comes from. Read parses a text under the name t.csv, with which the expected
 * places begin, and turns its rows into records. Later tests use the packaged tables and the
 * shared DataManager.
 */
#include <gmock/gmock.h>

#include "framework/data/DataManager.h"
#include "framework/save/SaveData.h"
#include "support/EngineTest.h"

namespace corvenly {
namespace {

using ::testing::StartsWith;
using ::testing::ThrowsMessage;

template <class T>
std::vector<T> Read(const std::string& text) {
    return ReadRecords<T>(CsvTable("t.csv", text));
}

TEST(Tables, ColumnsGoByNameAndMissingOnesStayZero) {
    // Blank lines give no row, so two are left. Number cells are trimmed and may carry a plus,
    // while the name keeps its blanks. Type is read by name or by number: 3 gives SR, and 4 is
    // refused in the next test.
    const auto rows = Read<WeaponData>("Id,Type,Unknown,Name,Power\r\n7,SMG,x, a b ,+3\n\r\n\n -2 ,3\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::tie(rows[0].Id, rows[0].Name, rows[0].Power, rows[0].Bullet), std::tuple(7, " a b ", 3, 0));
    EXPECT_EQ(rows[0].Type, WeaponType::SMG);
    EXPECT_EQ(std::tie(rows[1].Id, rows[1].Type, rows[1].Power), std::tuple(-2, WeaponType::SR, 0));
    EXPECT_EQ(Read<BallLevelData>("Id,Goldstone3\n0,2.5").at(0).Goldstone3, 2.5f);
}

TEST(Tables, AFaultNamesItsFileLineAndColumn) {
    const std::pair<const char*, const char*> cases[] = {
        {"Id,Name,Id", "t.csv:1:3:"},
        {"Id\n1\n\n1", "t.csv:4:1:"},
        {"Id,Name\n1,a,b", "t.csv:2:3:"},
        {"Id,Type\n1,smg", "t.csv:2:2: Type"},
        {"Id,Type\n1,4", "t.csv:2:2: Type"},
        {"Id,Power\n1,", "t.csv:2:2: Power"},
        {"Id,Power\n1,2.5", "t.csv:2:2: Power"},
        {"Id,Power\n1,99999999999", "t.csv:2:2: Power"},
        {"Id\n  ", "t.csv:2:1: Id"},
    };
    for (const auto& [text, place] : cases)
        EXPECT_THAT([&] { Read<WeaponData>(text); }, ThrowsMessage<StartError>(StartsWith(place))) << text;
    // Float parsers commonly accept "nan", so it has to be refused separately.
    EXPECT_THROW(Read<BallLevelData>("Id,Ball1\n0,nan"), StartError);
    EXPECT_THAT([] { DataManager::LoadData("Absent"); }, ThrowsMessage<StartError>(StartsWith("Datas/Absent.csv")));
}

TEST(Tables, ThePackagedWeaponTablesAgreeRowByRow) {
    const GameTables& tables = PackagedTables();
    std::map<std::string, WeaponData> byKey;
    DataManager::CreateData(byKey);
    ASSERT_EQ(byKey.size(), 22u);
    for (int i = 0; i < 22; ++i) {
        // The map sorts its keys as text, with "10" before "2", so rows are looked up by number
        // instead of walked in map order.
        const std::string& name = byKey.at(std::to_string(i)).Name;
        EXPECT_EQ(tables.list_WeaponData.at(i).Name, name);
        EXPECT_EQ(tables.list_WeaponLevelUpData.at(i).Name, name);
        EXPECT_EQ(tables.list_WeaponSsizeData.at(i).Name, name);
    }
}

using LocalTextTest = EngineTest;

TEST_F(LocalTextTest, TheSavedLanguageChoosesTheColumn) {
    DataManager& data = DataManager::Instance();
    data.list_LanguageData = Read<LanguageData>(
        "Id,English,Germany,Korean,Chinese,Japanese,Arabic,Portugal,Russian\n"
        "hi,en,de,ko,zh,ja,ar,pt,ru");
    // Codes 6 and 40 share the Chinese column, and 41 gets English.
    const std::map<int, std::string> columns = {{1, "ar"},  {6, "zh"},  {10, "en"}, {15, "de"}, {22, "ja"},
                                                {23, "ko"}, {28, "pt"}, {30, "ru"}, {40, "zh"}, {41, "en"}};
    for (const auto& [code, text] : columns) {
        SaveData::Instance().language = SystemLanguage(code);
        EXPECT_EQ(data.GetLocalText("hi"), text) << code;
    }
    // A key without a row comes back as it is, and case counts.
    EXPECT_EQ(data.GetLocalText("Hi"), "Hi");
}

}  // namespace
}  // namespace corvenly
