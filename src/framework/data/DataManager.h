#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/core/MonoSingleton.h"
#include "framework/data/CsvTable.h"
#include "framework/data/GameTables.h"

namespace corvenly {

/// The table lists (`DataManager::Instance().list_WeaponData`) and the localised texts.
class DataManager : public MonoSingleton<DataManager>, public GameTables {
public:
    DataManager() : GameTables(PackagedTables()) {}

    /// The text in the player's language. An unknown id gives the id; an empty language table gives no text.
    std::string GetLocalText(std::string_view id) const;

    /// Throws for a position outside the list.
    template <class T>
    static const T& GetItemDataByIndex(const std::vector<T>& list, int index) {
        return list.at(size_t(index));
    }

    static CsvTable LoadData(const std::string& name) { return CsvTable::Load("Datas/" + name); }
    static CsvTable LoadData_LittleBoll(const std::string& name) { return CsvTable::Load("DatasLittleBoll/" + name); }

    // Each adds the rows of the table named after `T`.
    template <class T>
    static void CreateData(std::vector<T>& list) {
        Append(list, LoadData(TypeName(typeid(T))));
    }
    template <class T>
    static void CreateData_LittleBoll(std::vector<T>& list) {
        Append(list, LoadData_LittleBoll(TypeName(typeid(T))));
    }
    /// By row key; every member needs its column.
    template <class T>
    static void CreateData(std::map<std::string, T>& dic) {
        const CsvTable table = LoadData(TypeName(typeid(T)));
        auto row = table.rows().begin();
        for (T& record : ReadRecords<T>(table, MissingCells::Fail)) dic.emplace(row++->key(), std::move(record));
    }

private:
    template <class T>
    static void Append(std::vector<T>& list, const CsvTable& table) {
        for (T& record : ReadRecords<T>(table)) list.push_back(std::move(record));
    }
};

}  // namespace corvenly
