#include "driver/WayOut.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/ui/UiQueries.h"

namespace corvenly {
namespace {

/// Words that, in a button's name, say that it closes, declines, collects or goes back, whatever the panel.
constexpr std::string_view kLeavingWords[] = {"back",     "bg",   "blocker", "cancel", "close", "collect",
                                              "continue", "exit", "get",     "home",   "later", "no",
                                              "ok",       "quit", "skip",    "stage",  "done"};

/// The words of a name, in lower case: "closeStartADPanelButton" gives close, start, ad, panel, button.
std::vector<std::string> WordsOf(std::string_view name) {
    std::vector<std::string> words(1);
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            if (!words.back().empty()) words.emplace_back();
            continue;
        }
        // A capital starts a word after a small letter, or before one at the end of a run of capitals ("ADPanel").
        const bool upper = std::isupper(static_cast<unsigned char>(c));
        const bool afterSmall = i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]));
        const bool endsCapitals = i > 0 && std::isupper(static_cast<unsigned char>(name[i - 1])) &&
                                  i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1]));
        if (upper && (afterSmall || endsCapitals) && !words.back().empty()) words.emplace_back();
        words.back() += char(std::tolower(static_cast<unsigned char>(c)));
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

}  // namespace

bool SaysLeave(std::string_view name) {
    return std::ranges::any_of(WordsOf(name), [](const std::string& word) {
        return std::ranges::find(kLeavingWords, word) != std::end(kLeavingWords);
    });
}

std::optional<Vec2> WayOut(std::map<std::string, int>& presses) {
    constexpr float kLeaving = 4;
    const Pressable* best = nullptr;
    float bestWeight = 0;
    const std::vector<Pressable> buttons = Pressables();
    for (const Pressable& button : buttons) {
        if (button.object->name() == "btn_Play") continue;
        const float weight =
            (SaysLeave(button.object->name()) ? kLeaving : 1) / float(1 + presses[button.object->path()]);
        if (weight >= bestWeight) std::tie(best, bestWeight) = std::pair(&button, weight);
    }
    if (!best) return std::nullopt;
    ++presses[best->object->path()];
    return best->point;
}

}  // namespace corvenly
