#include "framework/data/CsvTable.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <set>

#include "engine/platform/Files.h"

namespace corvenly {
namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t begin = 0; begin <= text.size();) {
        const size_t end = std::min(text.find(separator, begin), text.size());
        pieces.emplace_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return pieces;
}

/// The first control character of the line, which no cell of a packaged table holds: a NUL would cut a text short.
std::optional<size_t> ControlCharacter(std::string_view line) {
    const auto found = std::ranges::find_if(line, [](char c) { return uint8_t(c) < 0x20 && c != '\t'; });
    if (found == line.end()) return std::nullopt;
    return size_t(found - line.begin());
}

}  // namespace

CsvTable CsvTable::Load(const std::string& path) {
    const std::string file = path + ".csv";
    std::optional<std::string> text = ReadResource(file);
    if (!text) throw StartError(file + ": the table is missing");
    return CsvTable(file, std::move(*text));
}

CsvTable::CsvTable(std::string file, std::string text) : file_(std::move(file)) {
    std::erase(text, '\r');
    const std::vector<std::string> lines = Split(text, '\n');
    for (size_t i = 0; i < lines.size(); ++i)
        if (const auto at = ControlCharacter(lines[i]))
            FailAt(int(i) + 1, size_t(std::ranges::count(lines[i].substr(0, *at), ',')),
                   fmt::format("a control character (code {}) in the text", int(lines[i][*at])));

    columns_ = Split(lines.front(), ',');
    for (size_t i = 0; i < columns_.size(); ++i)
        if (IndexOf(columns_[i]) != i) FailAt(1, i, fmt::format("the column \"{}\" is named twice", columns_[i]));

    std::set<std::string> keys;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        Row row{int(i) + 1, Split(lines[i], ',')};
        if (row.cells.size() > columns_.size()) FailAt(row.line, columns_.size(), "more cells than columns");
        if (!keys.insert(row.key()).second) FailAt(row.line, 0, fmt::format("the key \"{}\" is used twice", row.key()));
        rows_.push_back(std::move(row));
    }
}

size_t CsvTable::IndexOf(std::string_view column) const {
    return size_t(std::find(columns_.begin(), columns_.end(), column) - columns_.begin());
}

const std::string* CsvTable::Cell(const Row& row, std::string_view column) const {
    const size_t index = IndexOf(column);
    return index < row.cells.size() ? &row.cells[index] : nullptr;
}

void CsvTable::Fail(const Row& row, std::string_view column, std::string_view fault) const {
    FailAt(row.line, IndexOf(column), fmt::format("{}: {}", column, fault));
}

void CsvTable::FailAt(int line, size_t index, std::string_view fault) const {
    throw StartError(fmt::format("{}:{}:{}: {}", file_, line, index + 1, fault));
}

}  // namespace corvenly
