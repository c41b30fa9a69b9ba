#pragma once

namespace corvenly {

/// Language codes as the save file holds them. Any other code reads as English.
enum class SystemLanguage : int {
    Arabic = 1,
    Chinese = 6,
    English = 10,
    German = 15,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    ChineseSimplified = 40,
};

/// Whether the screens of that language are mirrored, to be read from the right.
constexpr bool ReadsRightToLeft(SystemLanguage language) {
    return language == SystemLanguage::Arabic;
}

}  // namespace corvenly
