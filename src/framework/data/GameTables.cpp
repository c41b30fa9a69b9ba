#include "framework/data/GameTables.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "framework/data/DataManager.h"

namespace corvenly {
namespace {

template <class Number>
bool Convert(std::string_view text, Number& number) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(number);
}

bool Convert(std::string_view text, std::string& value) {
    value = text;
    return true;
}

/// By name or by number.
bool Convert(std::string_view text, WeaponType& type) {
    int number = 0;
    const auto named = ParseEnum<WeaponType>(Convert(text, number) ? EnumName(WeaponType(number)) : std::string(text));
    type = named.value_or(type);
    return named.has_value();
}

/// Fills the members of a record from one row.
struct RowReader {
    const CsvTable& table;
    const CsvTable::Row& row;
    MissingCells missing;

    /// `names` lists the members' columns, separated by ", ".
    template <class... Members>
    void Read(std::string_view names, Members&... members) const {
        (ReadCell(TakeName(names), members), ...);
    }

    template <class Member>
    void ReadCell(std::string_view column, Member& member) const {
        const std::string* cell = table.Cell(row, column);
        if (!cell && missing == MissingCells::Fail) table.Fail(row, column, "the cell is missing");
        if (cell && !Convert(*cell, member)) table.Fail(row, column, fmt::format("cannot read \"{}\"", *cell));
    }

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

COLUMNS(LevelData, Id, Difficult, LineMax, LineMin, Scene, BulletCount, TrophyLevel)
COLUMNS(BallLevelData, Id, Ball1, Ball2, Ball3, Ball4, Stone1, Goldstone1, Stone2, Goldstone2, Stone3, Goldstone3,
        Bulletnum, ZhalanType, Binggan, Goldtsone, Haveloudou, Yaojiangji)
COLUMNS(LanguageData, Id, English, Germany, Korean, Chinese, Japanese, Arabic, Portugal, Russian)
COLUMNS(WeaponData, Id, Name, Bullet, Power, Money, Type, TotalCards)
COLUMNS(WeaponLevelUpData, Id, Name, Money, Type, CostCards, AddedBullet, AddedPower)
COLUMNS(WeaponSizeData, Id, ChangeSize, Pos_x, Pos_y, Xsize, Ysize, Name)
COLUMNS(TrophyData, Id, Time, Money)

const GameTables& PackagedTables() {
    static const GameTables packaged = [] {
        GameTables tables;
        DataManager::CreateData_LittleBoll(tables.list_LevelData);
        DataManager::CreateData_LittleBoll(tables.list_BallLevelData);
        DataManager::CreateData(tables.list_LanguageData);
        DataManager::CreateData(tables.list_WeaponData);
        DataManager::CreateData(tables.list_WeaponLevelUpData);
        DataManager::CreateData(tables.list_WeaponSsizeData);
        DataManager::CreateData(tables.list_TrophyData);
        return tables;
    }();
    return packaged;
}

}  // namespace corvenly
