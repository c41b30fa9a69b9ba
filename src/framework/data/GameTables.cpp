/*
 * Turns the packaged CSV tables into typed records and checks them against the limits in
 * `Records.h`. `ReadRecords` makes one `Filled` record for each row; its constructor gives the
 * member list to `RowReader`, which finds cells by column name and passes them to the `Convert`
 * overload for the member's type. `CheckedTables` reads the tables with a missing cell as a fault,
 * then runs `Checks` over them, which relies on record i coming from row i to place a fault. The
 * first fault throws, so `PackagedTables` only hands out tables that passed.
 */
#include "framework/data/GameTables.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "framework/data/DataManager.h"

namespace corvenly {
namespace {

// For int and float. The overloads below for text and `WeaponType` are not templates, so they win
// for their own types. On false the number may still have changed, as "12x" stores 12 before it is
// refused.
template <class Number>
bool Convert(std::string_view text, Number& number) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    // `std::from_chars` takes no plus sign, so "+5" loses it here. "+-5" keeps it and is refused;
    // without the second test it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The number must fill the whole text: "1.5" stops at the point for an int and is refused, as
    // are an empty cell and a number too large for its type. `std::from_chars` accepts "inf" and
    // "nan" for a float, hence the last test.
    return result.ec == std::errc() && result.ptr == end && std::isfinite(number);
}

// Never fails, and keeps blanks and empty text as they are.
bool Convert(std::string_view text, std::string& value) {
    value = text;
    return true;
}

/// By name or by number.
bool Convert(std::string_view text, WeaponType& type) {
    int number = 0;
    // A number is first turned into its name, so both forms pass through `ParseEnum` and a number
    // is held to the same names. A name is not trimmed, while blanks around a number are dropped.
    const auto named = ParseEnum<WeaponType>(Convert(text, number) ? EnumName(WeaponType(number)) : std::string(text));
    // Without a match the member keeps the value it had.
    type = named.value_or(type);
    return named.has_value();
}

/// Fills the members of a record from one row.
struct RowReader {
    // References, so a reader must not outlive its table; `ReadRecords` makes one for each row and
    // drops it once the record is built.
    const CsvTable& table;
    const CsvTable::Row& row;
    MissingCells missing;

    /// `names` lists the members' columns, separated by ", ".
    template <class... Members>
    void Read(std::string_view names, Members&... members) const {
        (ReadCell(TakeName(names), members), ...);
    }

    // With `KeepZero` a missing cell leaves the member at its default. A cell that is there but
    // empty still goes to `Convert`, so it is a fault for a number and an empty string for a text.
    template <class Member>
    void ReadCell(std::string_view column, Member& member) const {
        const std::string* cell = table.Cell(row, column);
        if (!cell && missing == MissingCells::Fail) table.FailMissing(row, column);
        if (cell && !Convert(*cell, member)) table.Fail(row, column, fmt::format("cannot read \"{}\"", *cell));
    }

    // Cuts the first name off the list: "Id, Name, Money" gives "Id" and leaves "Name, Money", as
    // the name's 2 characters and the 2 of ", " go. The last name has no comma after it, and
    // `std::min` keeps the cut within the text. `Read` depends on the comma fold running from left
    // to right, which pairs each name with its member.
    static std::string_view TakeName(std::string_view& names) {
        const std::string_view name = names.substr(0, names.find(','));
        names.remove_prefix(std::min(names.size(), name.size() + 2));
        return name;
    }
};

}  // namespace

/// Constructing one reads a row into the record it derives from.
template <class Record>
struct Filled;

// `push_back` keeps just the `T` part of each `Filled<T>`, which loses nothing because `Filled`
// adds no members. The body is visible in this file alone, so other files link against the
// instantiations that `COLUMNS` makes.
template <class T>
std::vector<T> ReadRecords(const CsvTable& table, MissingCells missing) {
    std::vector<T> records;
    for (const CsvTable::Row& row : table.rows()) records.push_back(Filled<T>({table, row, missing}));
    return records;
}

// Names the members of a record type that are its columns.
#define COLUMNS(Record, ...)                                                                 \
    template <>                                                                              \
    struct Filled<Record> : Record {                                                         \
        explicit Filled(const RowReader& reader) { reader.Read(#__VA_ARGS__, __VA_ARGS__); } \
    };                                                                                       \
    template std::vector<Record> ReadRecords(const CsvTable&, MissingCells);

// The order here need not match the file's, since cells are found by name. A member left out keeps
// its default, and its column goes unchecked. Turning the list into text makes each line break a
// single space, so ", " still parts the names.
COLUMNS(LevelData, Id, Difficult, LineMax, LineMin, Scene, BulletCount, TrophyLevel)
COLUMNS(BallLevelData, Id, Ball1, Ball2, Ball3, Ball4, Stone1, Goldstone1, Stone2, Goldstone2, Stone3, Goldstone3,
        Bulletnum, ZhalanType, Binggan, Goldtsone, Haveloudou, Yaojiangji)
COLUMNS(LanguageData, Id, English, Germany, Korean, Chinese, Japanese, Arabic, Portugal, Russian)
COLUMNS(WeaponData, Id, Name, Bullet, Power, Money, Type, TotalCards)
COLUMNS(WeaponLevelUpData, Id, Name, Money, Type, CostCards, AddedBullet, AddedPower)
COLUMNS(WeaponSizeData, Id, ChangeSize, Pos_x, Pos_y, Xsize, Ysize, Name)
COLUMNS(TrophyData, Id, Time, Money)

namespace {

/// What the game relies on in one packaged table beyond cells that read: how many rows, and the range of each number.
/// A fault names the file, and the line and column where there is one.
template <class T>
class Checks {
public:
    // Keeps references to both arguments, so they must outlive the checks, and `records` must be
    // the rows of `table` in order.
    Checks(const CsvTable& table, const std::vector<T>& records) : table_(table), records_(records) {}

    void Rows(size_t least, size_t most = std::numeric_limits<size_t>::max()) const {
        const size_t rows = records_.size();
        if (rows >= least && rows <= most) return;
        // The exact case comes first: 21 rows against 22 and 22 reads "exactly 22", while 2 rows
        // against a least of 3 reads "at least 3".
        const std::string needs = least == most  ? fmt::format("exactly {}", least)
                                  : rows < least ? fmt::format("at least {}", least)
                                                 : fmt::format("at most {}", most);
        throw StartError(fmt::format("{}: the table has {} {} where the game needs {}", table_.file(), rows,
                                     rows == 1 ? "row" : "rows", needs));
    }

    /// Rows are found by their position, so each one's `Id` is that position.
    void IdsCount() const {
        // Positions count from 0, so the first row needs `Id` 0. A gap, a duplicate or a swapped
        // pair fails at the first row that is off.
        for (size_t i = 0; i < records_.size(); ++i)
            if (records_[i].Id != int(i))
                table_.Fail(Row(i), "Id", fmt::format("is {} where its row's position is {}", records_[i].Id, i));
    }

    /// One of a few choices, such as a scene.
    template <class Number>
    void Within(const char* column, Number T::*member, Number low, Number high) const {
        // Both ends are allowed.
        for (size_t i = 0; i < records_.size(); ++i)
            if (const Number value = records_[i].*member; !(value >= low && value <= high))
                table_.Fail(Row(i), column, fmt::format("{} is outside {} to {}", AsWritten(i, column), low, high));
    }

    /// A count or a sum, whose bound lies far past any play.
    template <class Number>
    void Amount(const char* column, Number T::*member, Number low, Number high) const {
        for (size_t i = 0; i < records_.size(); ++i) {
            const Number value = records_[i].*member;
            // The message names just the bound that was crossed, unlike `Within`, which gives the
            // whole range.
            if (value < low) table_.Fail(Row(i), column, fmt::format("{} is below {}", AsWritten(i, column), low));
            if (value > high) table_.Fail(Row(i), column, fmt::format("{} is above {}", AsWritten(i, column), high));
        }
    }

    // A cell of blanks passes, since text is not trimmed.
    void NotEmpty(const char* column, std::string T::*member) const {
        for (size_t i = 0; i < records_.size(); ++i)
            if ((records_[i].*member).empty()) table_.Fail(Row(i), column, "the cell is empty");
    }

    /// The same text as the same row of another table.
    template <class Other>
    void Agrees(const char* column, std::string T::*member, const std::vector<Other>& other,
                std::string Other::*otherMember, const std::string& otherFile) const {
        // Compares only the rows both tables have; a difference in length is left to `Rows`.
        for (size_t i = 0; i < std::min(records_.size(), other.size()); ++i)
            if (records_[i].*member != other[i].*otherMember)
                table_.Fail(Row(i), column,
                            fmt::format("\"{}\" differs from \"{}\" in {}", records_[i].*member, other[i].*otherMember,
                                        otherFile));
    }

private:
    const CsvTable::Row& Row(size_t i) const { return table_.rows()[i]; }

    /// A number as the cell writes it: the value read may differ, as a float holds 16777217 as 16777216.
    std::string AsWritten(size_t i, const char* column) const {
        // The cell is there because the records were read with `MissingCells::Fail`; `column` must
        // therefore be one of the names in the record's `COLUMNS`.
        std::string_view cell = *table_.Cell(Row(i), column);
        while (cell.starts_with(' ')) cell.remove_prefix(1);
        while (cell.ends_with(' ')) cell.remove_suffix(1);
        return std::string(cell);
    }

    const CsvTable& table_;
    const std::vector<T>& records_;
};

/// Every row holds every column.
template <class T>
std::vector<T> ReadPackaged(const CsvTable& table) {
    return ReadRecords<T>(table, MissingCells::Fail);
}

// Loads every file, converts every table and only then checks the numbers, so a missing file is
// reported before a bad range. The `CsvTable`s stay alive to the end because the checks take the
// place of a fault from them.
GameTables CheckedTables() {
    GameTables tables;
    // Uses static members alone: the constructor of `DataManager` calls `PackagedTables`, so
    // building one here would enter that function's static again while it is being initialised.
    const CsvTable levels = DataManager::LoadData_LittleBoll("LevelData");
    const CsvTable ballLevels = DataManager::LoadData_LittleBoll("BallLevelData");
    const CsvTable language = DataManager::LoadData("LanguageData");
    const CsvTable weapons = DataManager::LoadData("WeaponData");
    const CsvTable levelUps = DataManager::LoadData("WeaponLevelUpData");
    const CsvTable sizes = DataManager::LoadData("WeaponSizeData");
    const CsvTable trophies = DataManager::LoadData("TrophyData");
    tables.list_LevelData = ReadPackaged<LevelData>(levels);
    tables.list_BallLevelData = ReadPackaged<BallLevelData>(ballLevels);
    tables.list_LanguageData = ReadPackaged<LanguageData>(language);
    tables.list_WeaponData = ReadPackaged<WeaponData>(weapons);
    tables.list_WeaponLevelUpData = ReadPackaged<WeaponLevelUpData>(levelUps);
    tables.list_WeaponSsizeData = ReadPackaged<WeaponSizeData>(sizes);
    tables.list_TrophyData = ReadPackaged<TrophyData>(trophies);

    const Checks trophy(trophies, tables.list_TrophyData);
    trophy.Rows(1);
    trophy.IdsCount();
    trophy.Amount("Time", &TrophyData::Time, 0, bound::kRechargeSeconds);
    trophy.Amount("Money", &TrophyData::Money, 0, bound::kCoins);

    // The stage page's first and last rows are blank ends of the carousel, so a playable level needs three.
    const Checks level(levels, tables.list_LevelData);
    level.Rows(3);
    level.IdsCount();
    level.Amount("Difficult", &LevelData::Difficult, 0, bound::kBudget);
    level.Within("LineMin", &LevelData::LineMin, 1, kMostLines);
    level.Within("LineMax", &LevelData::LineMax, 1, kMostLines);
    // Equal values pass, for a level with a fixed number of lines.
    for (size_t i = 0; i < tables.list_LevelData.size(); ++i)
        if (tables.list_LevelData[i].LineMin > tables.list_LevelData[i].LineMax)
            levels.Fail(levels.rows()[i], "LineMin", "is above LineMax");
    level.Within("Scene", &LevelData::Scene, 1, kLevelScenes);
    level.Amount("BulletCount", &LevelData::BulletCount, 1, bound::kBulletFactor);
    // Trophies are numbered from 1 here but from 0 in their own table, so the table's size is
    // itself a valid value: with 4 trophies, 0 to 4 pass.
    level.Within("TrophyLevel", &LevelData::TrophyLevel, 0, int(tables.list_TrophyData.size()));

    const Checks ball(ballLevels, tables.list_BallLevelData);
    ball.Rows(1);
    ball.IdsCount();
    // The first entry spells out `std::pair` to give the list its type; the others follow it. All
    // the members here are floats, as one list can hold just one member type.
    for (const auto& [column, member] : {std::pair{"Ball1", &BallLevelData::Ball1},
                                         {"Ball2", &BallLevelData::Ball2},
                                         {"Ball3", &BallLevelData::Ball3},
                                         {"Ball4", &BallLevelData::Ball4},
                                         {"Stone1", &BallLevelData::Stone1},
                                         {"Goldstone1", &BallLevelData::Goldstone1},
                                         {"Stone2", &BallLevelData::Stone2},
                                         {"Goldstone2", &BallLevelData::Goldstone2},
                                         {"Stone3", &BallLevelData::Stone3},
                                         {"Goldstone3", &BallLevelData::Goldstone3},
                                         {"Binggan", &BallLevelData::Binggan},
                                         {"Goldtsone", &BallLevelData::Goldtsone}})
        ball.Amount(column, member, 0.0f, float(bound::kPieces));
    // The bounds are cast because `Number` is deduced from the member and from both bounds, which
    // must agree.
    ball.Amount("Bulletnum", &BallLevelData::Bulletnum, 0.0f, float(bound::kShots));
    // Below 1 is no fence; the whole part of the rest picks a layout.
    ball.Within("ZhalanType", &BallLevelData::ZhalanType, 0.0f, float(kFenceLayouts) + 0.999f);
    ball.Within("Haveloudou", &BallLevelData::Haveloudou, 0, 1);
    ball.Amount("Yaojiangji", &BallLevelData::Yaojiangji, 0, bound::kPieces);

    const Checks texts(language, tables.list_LanguageData);
    texts.Rows(1);
    // An empty cell in any language stops the start, so a translation cannot be left blank.
    for (const auto& [column, member] : {std::pair{"Id", &LanguageData::Id},
                                         {"English", &LanguageData::English},
                                         {"Germany", &LanguageData::Germany},
                                         {"Korean", &LanguageData::Korean},
                                         {"Chinese", &LanguageData::Chinese},
                                         {"Japanese", &LanguageData::Japanese},
                                         {"Arabic", &LanguageData::Arabic},
                                         {"Portugal", &LanguageData::Portugal},
                                         {"Russian", &LanguageData::Russian}})
        texts.NotEmpty(column, member);

    // The weapon tables go by weapon index, row by row.
    const Checks weapon(weapons, tables.list_WeaponData);
    // The same number twice asks for exactly that many rows.
    weapon.Rows(kWeaponCount, kWeaponCount);
    weapon.IdsCount();
    weapon.NotEmpty("Name", &WeaponData::Name);
    weapon.Amount("Bullet", &WeaponData::Bullet, 1, bound::kShots);
    weapon.Amount("Power", &WeaponData::Power, 0, bound::kPower);
    weapon.Amount("Money", &WeaponData::Money, 0, bound::kCoins);
    weapon.Amount("TotalCards", &WeaponData::TotalCards, 1, bound::kCards);

    const Checks levelUp(levelUps, tables.list_WeaponLevelUpData);
    levelUp.Rows(kWeaponCount, kWeaponCount);
    levelUp.IdsCount();
    // `IdsCount` cannot see names that were swapped between two rows whose ids are still in order;
    // comparing them with the weapon table does.
    levelUp.Agrees("Name", &WeaponLevelUpData::Name, tables.list_WeaponData, &WeaponData::Name, weapons.file());
    levelUp.Amount("Money", &WeaponLevelUpData::Money, 0, bound::kCoins);
    levelUp.Amount("CostCards", &WeaponLevelUpData::CostCards, 0, bound::kCards);
    levelUp.Amount("AddedBullet", &WeaponLevelUpData::AddedBullet, 0, bound::kShots);
    levelUp.Amount("AddedPower", &WeaponLevelUpData::AddedPower, 0, bound::kPower);

    const Checks size(sizes, tables.list_WeaponSsizeData);
    size.Rows(kWeaponCount, kWeaponCount);
    size.IdsCount();
    size.Agrees("Name", &WeaponSizeData::Name, tables.list_WeaponData, &WeaponData::Name, weapons.file());
    size.Amount("ChangeSize", &WeaponSizeData::ChangeSize, 0, bound::kCanvasUnits);
    // A picture needs a size of at least 1 each way, while `ChangeSize` may be 0.
    size.Amount("Xsize", &WeaponSizeData::Xsize, 1, bound::kCanvasUnits);
    size.Amount("Ysize", &WeaponSizeData::Ysize, 1, bound::kCanvasUnits);
    // The picture's place in its cell.
    size.Within("Pos_x", &WeaponSizeData::Pos_x, -float(bound::kCanvasUnits), float(bound::kCanvasUnits));
    size.Within("Pos_y", &WeaponSizeData::Pos_y, -float(bound::kCanvasUnits), float(bound::kCanvasUnits));
    return tables;
}

}  // namespace

// The tables are read on the first call, and later calls return the same object. If reading
// throws, the static stays uninitialised and the next call reads again.
const GameTables& PackagedTables() {
    static const GameTables packaged = CheckedTables();
    return packaged;
}

}  // namespace corvenly
