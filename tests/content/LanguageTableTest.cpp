#include <gtest/gtest.h>

#include <set>

#include "framework/data/DataManager.h"
#include "framework/save/SaveData.h"
#include "menus/settings/SettingPanel.h"
#include "support/EngineTest.h"

namespace corvenly {
namespace {

using LanguageTable = EngineTest;

// Every language of the settings page has every text, and its own column: one that the lookup does not know falls
// back to English and would read the same as it.
TEST_F(LanguageTable, EveryLanguageOfTheSettingsHasEveryTextInItsOwnColumn) {
    const DataManager& data = DataManager::Instance();
    ASSERT_FALSE(data.list_LanguageData.empty());
    std::set<std::vector<std::string>> columns;
    for (const SettingPanel::Language& language : SettingPanel::kLanguages) {
        SaveData::Instance().language = language.code;
        std::vector<std::string> column;
        for (const LanguageData& row : data.list_LanguageData) {
            column.push_back(data.GetLocalText(row.Id));
            EXPECT_NE(column.back().find_first_not_of(' '), std::string::npos)
                << row.Id << " lacks " << language.ownName;
        }
        EXPECT_TRUE(columns.insert(column).second) << language.ownName << " reads another language's column";
    }
}

}  // namespace
}  // namespace corvenly
