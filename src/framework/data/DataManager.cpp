/*
 * Looks a text up by id in the language table and returns the column for the language that the
 * save holds.
 */
#include "framework/data/DataManager.h"

#include <algorithm>

#include "framework/save/SaveData.h"

namespace corvenly {
namespace {

using Column = std::string LanguageData::*;

Column ColumnOf(SystemLanguage language) {
    using enum SystemLanguage;
    // Both Chinese codes share one column.
    static const std::map<SystemLanguage, Column> kColumns = {
        {Arabic, &LanguageData::Arabic},     {Chinese, &LanguageData::Chinese},
        {German, &LanguageData::Germany},    {ChineseSimplified, &LanguageData::Chinese},
        {Japanese, &LanguageData::Japanese}, {Portuguese, &LanguageData::Portugal},
        {Korean, &LanguageData::Korean},     {Russian, &LanguageData::Russian},
    };
    const auto found = kColumns.find(language);
    // English needs no entry, as any language without one ends here.
    return found == kColumns.end() ? &LanguageData::English : found->second;
}

}  // namespace

std::string DataManager::GetLocalText(std::string_view id) const {
    if (list_LanguageData.empty()) return {};
    // A linear search: of rows with the same id, the first counts.
    const auto row = std::ranges::find(list_LanguageData, id, &LanguageData::Id);
    return row == list_LanguageData.end() ? std::string(id) : *row.*ColumnOf(SaveData::Instance().language);
}

}  // namespace corvenly
