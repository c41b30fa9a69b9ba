/*
 * Walks the process environment once to collect the names of locale variables with unreadable
 * values, then unsets them.
 */
#include "engine/platform/Locale.h"

#include <glib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace corvenly {

void DropUnreadableLocale() {
    // Copies, because `unsetenv` needs a terminated name and a view into the entry runs on into
    // "=value".
    std::vector<std::string> unreadable;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable = *entry;
        const size_t equals = variable.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view name = variable.substr(0, equals), value = variable.substr(equals + 1);
        const bool locale = name == "LANG" || name == "LANGUAGE" || name.starts_with("LC_");
        // The cast matters where `char` is signed: the bytes of a letter such as "é" would be
        // negative and pass for controls.
        const bool control = std::ranges::any_of(value, [](char c) { return uint8_t(c) < 0x20 || c == 0x7F; });
        if (locale && (control || !g_utf8_validate(value.data(), gssize(value.size()), nullptr)))
            unreadable.emplace_back(name);
    }
    // Not while walking the list that it changes.
    for (const std::string& name : unreadable) unsetenv(name.c_str());
}

}  // namespace corvenly
