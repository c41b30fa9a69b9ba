/*
 * Reads a packaged CSV table, checks it strictly and serves its cells by column name. The
 * constructor first checks the raw lines, then takes the first as the header and the others as
 * rows with unique keys. There is no quoting, so a comma always ends a cell. Every fault ends in
 * `FailAt`, which throws a `StartError` naming file, line and cell; code that reads rows reports
 * its own faults through `Fail` and `FailMissing`.
 */
#include "framework/data/CsvTable.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include "engine/platform/Files.h"

namespace corvenly {
namespace {

// Keeps empty pieces: "a,,b" gives three and "a," gives two. Empty text gives one empty piece, so
// the result always has a first element.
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
    // The cast matters where `char` is signed: the bytes of non-ASCII text would be negative and
    // pass for control characters. Tabs are allowed.
    const auto found = std::ranges::find_if(line, [](char c) { return uint8_t(c) < 0x20 && c != '\t'; });
    if (found == line.end()) return std::nullopt;
    return size_t(found - line.begin());
}

/// Where the line stops being UTF-8, which every text of the game is: a broken byte would show as a box or a gap.
std::optional<size_t> BrokenUtf8(std::string_view line) {
    for (size_t at = 0; at < line.size();) {
        // Reads 0 past the end. That is no continuation byte, so a sequence cut off by the end of
        // the line fails at its lead byte.
        const auto byte = [&](size_t i) { return i < line.size() ? uint8_t(line[i]) : uint8_t(0); };
        const uint8_t lead = byte(at);
        size_t length = 1;
        // `least` is the smallest code that needs this length; `code` starts with the payload bits
        // of the lead byte.
        uint32_t least = 0, code = lead;
        if (lead >= 0xF0 && lead < 0xF5) {
            length = 4, least = 0x10000, code = lead & 0x07;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3, least = 0x800, code = lead & 0x0F;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2, least = 0x80, code = lead & 0x1F;
        } else if (lead >= 0x80) {
            // Reached by 0x80 to 0xC1 and from 0xF5 up, none of which can begin a valid sequence.
            return at;
        }
        for (size_t i = 1; i < length; ++i) {
            if ((byte(at + i) & 0xC0) != 0x80) return at;
            // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC, the
            // euro sign.
            code = code << 6 | (byte(at + i) & 0x3F);
        }
        // Refuses codes written longer than needed (E0 80 AF is only 0x2F), codes past the Unicode
        // range (F4 90 80 80 is 0x110000) and surrogates.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return at;
        at += length;
    }
    return std::nullopt;
}

/// Twenty times the longest text of the game: a longer cell is damage, and shaping it would take many seconds and
/// gigabytes of memory.
constexpr size_t kLongestCell = 4096;

// Counts bytes, not characters, and exactly 4096 still passes. `fail` gets the cell's index; the
// caller adds the line.
void CheckLengths(const std::vector<std::string>& cells, const std::function<void(size_t, std::string_view)>& fail) {
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].size() > kLongestCell)
            fail(i, fmt::format("a cell of {} bytes, longer than the {} of any text", cells[i].size(), kLongestCell));
}

/// The mark that some editors put before UTF-8 text; it is no part of the first column's name.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

CsvTable CsvTable::Load(const std::string& path) {
    const std::string file = path + ".csv";
    std::optional<std::string> text = ReadResource(file);
    if (!text) throw StartError(file + ": the table is missing");
    return CsvTable(file, std::move(*text));
}

CsvTable::CsvTable(std::string file, std::string text) : file_(std::move(file)) {
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    // Must come before the control character check, which would otherwise reject every line that
    // ends in CR LF.
    std::erase(text, '\r');
    const std::vector<std::string> lines = Split(text, '\n');
    for (size_t i = 0; i < lines.size(); ++i) {
        // The commas before a byte give the index of its cell: in "a,b,c" the byte at 4 has two
        // before it, so index 2.
        const auto cellOf = [&](size_t at) { return size_t(std::ranges::count(lines[i].substr(0, at), ',')); };
        if (const auto at = ControlCharacter(lines[i]))
            FailAt(int(i) + 1, cellOf(*at),
                   fmt::format("a control character (code {}) in the text", int(lines[i][*at])));
        if (const auto at = BrokenUtf8(lines[i]))
            FailAt(int(i) + 1, cellOf(*at),
                   fmt::format("the byte 0x{:02X} breaks the UTF-8 text", uint8_t(lines[i][*at])));
    }

    columns_ = Split(lines.front(), ',');
    CheckLengths(columns_, [&](size_t index, std::string_view fault) { FailAt(1, index, fault); });
    // `IndexOf` finds the first column of a name, so a repeat shows as a different index: in
    // "id,name,id" the last column yields 0, not 2.
    for (size_t i = 0; i < columns_.size(); ++i)
        if (IndexOf(columns_[i]) != i) FailAt(1, i, fmt::format("the column \"{}\" is named twice", columns_[i]));

    std::set<std::string> keys;
    for (size_t i = 1; i < lines.size(); ++i) {
        // Blank lines are skipped but still counted, so `line` matches what an editor shows.
        if (lines[i].empty()) continue;
        Row row{int(i) + 1, Split(lines[i], ',')};
        // A row may be shorter than the header, and its absent cells then read as null. It may not
        // be longer, and `Cell` depends on that.
        if (row.cells.size() > columns_.size()) FailAt(row.line, columns_.size(), "more cells than columns");
        CheckLengths(row.cells, [&](size_t index, std::string_view fault) { FailAt(row.line, index, fault); });
        if (!keys.insert(row.key()).second) FailAt(row.line, 0, fmt::format("the key \"{}\" is used twice", row.key()));
        rows_.push_back(std::move(row));
    }
}

// An unknown column gives `columns_.size()`, one past the last index, rather than an error.
size_t CsvTable::IndexOf(std::string_view column) const {
    return size_t(std::find(columns_.begin(), columns_.end(), column) - columns_.begin());
}

const std::string* CsvTable::Cell(const Row& row, std::string_view column) const {
    const size_t index = IndexOf(column);
    // One test covers both an unknown column and a short row, since no row has more cells than
    // there are columns. An empty cell is not null but points to "". The pointer goes into `row`
    // and lasts no longer than it.
    return index < row.cells.size() ? &row.cells[index] : nullptr;
}

void CsvTable::Fail(const Row& row, std::string_view column, std::string_view fault) const {
    FailAt(row.line, IndexOf(column), fmt::format("{}: {}", column, fault));
}

// Tells three causes apart, in order: the column exists but the row is too short, the header has
// the name with stray blanks around it, or there is no such column. Each report throws, so the
// first that fits ends the call.
void CsvTable::FailMissing(const Row& row, std::string_view column) const {
    if (IndexOf(column) < columns_.size()) Fail(row, column, "the cell is missing");
    // Strips spaces, then tabs, then byte order marks from both ends, so a header cell " id" is
    // recognised as a misspelt "id".
    const auto bare = [](std::string_view name) {
        for (const std::string_view blank : {std::string_view(" "), std::string_view("\t"), kByteOrderMark}) {
            while (name.starts_with(blank)) name.remove_prefix(blank.size());
            while (name.ends_with(blank)) name.remove_suffix(blank.size());
        }
        return name;
    };
    for (size_t i = 0; i < columns_.size(); ++i)
        if (bare(columns_[i]) == column)
            FailAt(1, i, fmt::format("the column {:?} is named with more than {}", columns_[i], column));
    FailAt(1, columns_.size(), fmt::format("there is no column {}", column));
}

void CsvTable::FailAt(int line, size_t index, std::string_view fault) const {
    throw StartError(fmt::format("{}:{}:{}: {}", file_, line, index + 1, fault));
}

}  // namespace corvenly
