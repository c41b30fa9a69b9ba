#pragma once

#include <vector>

#include "framework/data/Records.h"

namespace corvenly {

class CsvTable;

/// The rows of every table, in file order.
struct GameTables {
    std::vector<LevelData> list_LevelData;
    std::vector<BallLevelData> list_BallLevelData;
    std::vector<LanguageData> list_LanguageData;
    std::vector<WeaponData> list_WeaponData;
    std::vector<WeaponLevelUpData> list_WeaponLevelUpData;
    std::vector<WeaponSizeData> list_WeaponSsizeData;
    std::vector<TrophyData> list_TrophyData;
};

/// The packaged tables, read once. Throws `StartError` for a missing or malformed one, so the application calls this
/// before it builds the scene.
const GameTables& PackagedTables();

enum class MissingCells { KeepZero, Fail };

/// One record for each row; `T` is one of the seven record types. Throws `StartError` for a cell that does not convert.
template <class T>
std::vector<T> ReadRecords(const CsvTable& table, MissingCells missing = MissingCells::KeepZero);

}  // namespace corvenly
