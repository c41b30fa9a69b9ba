/*
 * Reads an enumeration's declaration text into a list of names and numbers, which both lookups
 * search from the front; of two names with one number, `NameOf` gives the first.
 */
#include "framework/core/NamedEnum.h"

#include <algorithm>
#include <sstream>

namespace corvenly {

EnumTable::EnumTable(std::string_view declaration) {
    std::string compact(declaration);
    std::erase(compact, ' ');
    std::istringstream stream(compact);
    int next = 0;
    for (std::string item; std::getline(stream, item, ',');) {
        const size_t equals = item.find('=');
        // An explicit number restarts the count: "A, B = 4, C" gives 0, 4 and 5.
        if (equals != std::string::npos) next = std::stoi(item.substr(equals + 1));
        entries_.push_back({item.substr(0, equals), next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    const auto found = std::ranges::find(entries_, value, &Entry::value);
    return found == entries_.end() ? std::to_string(value) : found->name;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    return found == entries_.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace corvenly
