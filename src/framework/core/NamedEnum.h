#pragma once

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

/// Declares, at namespace scope, an `enum class` whose names are also texts. Numbers must be decimal literals:
///     NAMED_ENUM(Fruit, Apple, Pear = 4, Plum);
#define NAMED_ENUM(Type, ...)                                   \
    enum class Type : int;                                      \
    inline const ::corvenly::EnumTable& EnumTableOf(Type) {     \
        static const ::corvenly::EnumTable table(#__VA_ARGS__); \
        return table;                                           \
    }                                                           \
    enum class Type : int { __VA_ARGS__ }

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
