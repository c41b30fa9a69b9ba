#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvenly {

/// The names and numbers of an enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Entry {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    const std::vector<Entry>& entries() const { return entries_; }
    /// The number as text when it has no name.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Entry> entries_;
};

/// One past the largest number of a declaration read as `EnumTable` reads it, for the compiler.
constexpr int DeclaredEnd(std::string_view declaration) {
    int next = 0, end = 0;
    for (size_t at = 0; at < declaration.size();) {
        const size_t comma = std::min(declaration.find(',', at), declaration.size());
        const std::string_view item = declaration.substr(at, comma - at);
        at = comma + 1;
        if (item.find_first_not_of(' ') == std::string_view::npos) continue;
        if (const size_t equals = item.find('='); equals != std::string_view::npos) {
            const std::string_view number = item.substr(item.find_first_not_of(' ', equals + 1));
            const bool negative = number.front() == '-';
            next = 0;
            for (char digit : number.substr(negative ? 1 : 0))
                if (digit >= '0' && digit <= '9') next = next * 10 + (digit - '0');
            if (negative) next = -next;
        }
        end = std::max(end, ++next);
    }
    return end;
}

/// Declares, at namespace scope, an `enum class` whose names are also texts. Numbers must be decimal literals:
///     NAMED_ENUM(Fruit, Apple, Pear = 4, Plum);
#define NAMED_ENUM(Type, ...)                                   \
    enum class Type : int;                                      \
    inline const ::corvenly::EnumTable& EnumTableOf(Type) {     \
        static const ::corvenly::EnumTable table(#__VA_ARGS__); \
        return table;                                           \
    }                                                           \
    constexpr int EnumEndOf(Type) {                             \
        return ::corvenly::DeclaredEnd(#__VA_ARGS__);           \
    }                                                           \
    enum class Type : int { __VA_ARGS__ }

/// One past the largest number of an enumeration, known to the compiler: a table with a row for each number from 0
/// has this many rows.
template <class E>
constexpr int EnumEnd() {
    return EnumEndOf(E{});
}

template <class E>
std::string EnumName(E value) {
    return EnumTableOf(value).NameOf(int(value));
}

/// The value of exactly that name.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTableOf(E{}).ValueOf(name);
    return value ? std::optional<E>(E(*value)) : std::nullopt;
}

/// In declaration order.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTableOf(E{}).entries()) values.push_back(E(entry.value));
    return values;
}

}  // namespace corvenly
