#include <gtest/gtest.h>

#include "framework/data/CsvTable.h"

namespace corvenly {

TEST(LanguageTable, EveryTextIsThereInAllEightLanguages) {
    const CsvTable table = CsvTable::Load("Datas/LanguageData");
    ASSERT_FALSE(table.rows().empty());
    for (const CsvTable::Row& row : table.rows())
        for (const char* column :
             {"English", "Germany", "Korean", "Chinese", "Japanese", "Arabic", "Portugal", "Russian"}) {
            const std::string* cell = table.Cell(row, column);
            EXPECT_TRUE(cell && cell->find_first_not_of(' ') != std::string::npos) << row.key() << " lacks " << column;
        }
}

}  // namespace corvenly
