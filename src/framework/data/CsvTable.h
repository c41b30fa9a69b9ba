#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/StartError.h"

namespace corvenly {

/// A comma-separated table as text. The first line names the columns, a row's first cell is its key, empty lines are
/// skipped, and there is no quoting or trimming; a mark of UTF-8 before the first line is dropped. A control character
/// other than a tab, text that is not UTF-8 or a cell longer than 4096 bytes is a fault. Every fault is a `StartError`
/// that reads "file:line:column: ...", where the column counts cells from 1.
class CsvTable {
public:
    struct Row {
        int line;
        std::vector<std::string> cells;

        const std::string& key() const { return cells.front(); }
    };

    /// Reads the packaged file `path` + ".csv".
    static CsvTable Load(const std::string& path);
    CsvTable(std::string file, std::string text);

    /// The packaged path, such as "Datas/WeaponData.csv".
    const std::string& file() const { return file_; }
    /// In file order.
    const std::vector<Row>& rows() const { return rows_; }
    /// Null when the table has no such column or the row ends before it.
    const std::string* Cell(const Row& row, std::string_view column) const;
    [[noreturn]] void Fail(const Row& row, std::string_view column, std::string_view fault) const;
    /// The row has no cell under `column`: the fault is the row's when the header names the column, and the header's
    /// when it does not, such as a name with a blank or a mark of UTF-8 around it.
    [[noreturn]] void FailMissing(const Row& row, std::string_view column) const;

private:
    size_t IndexOf(std::string_view column) const;
    [[noreturn]] void FailAt(int line, size_t index, std::string_view fault) const;

    std::string file_;
    std::vector<std::string> columns_;
    std::vector<Row> rows_;
};

}  // namespace corvenly
