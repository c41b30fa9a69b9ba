#include "app/LongPlay.h"

#include <unistd.h>

#include <cctype>
#include <fstream>
#include <map>
#include <optional>

#include "engine/ui/UiQueries.h"
#include "targetmode/state/GameManager.h"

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

bool SaysLeave(const GameObject& button) {
    return std::ranges::any_of(WordsOf(button.name()), [](const std::string& word) {
        return std::ranges::find(kLeavingWords, word) != std::end(kLeavingWords);
    });
}

/// Of what can be pressed now, the tap that most likely leads out: buttons whose names say they leave come first, and
/// each press tires of a button, so that one that leads nowhere gives way to the others on the screen in turn. Of
/// equals, the frontmost. Never Play, which starts a battle.
std::optional<Vec2> WayOut(std::map<std::string, int>& presses) {
    constexpr float kLeaving = 4;
    const Pressable* best = nullptr;
    float bestWeight = 0;
    const std::vector<Pressable> buttons = Pressables();
    for (const Pressable& button : buttons) {
        if (button.object->name() == "btn_Play") continue;
        const float weight = (SaysLeave(*button.object) ? kLeaving : 1) / float(1 + presses[button.object->path()]);
        if (weight >= bestWeight) std::tie(best, bestWeight) = std::pair(&button, weight);
    }
    if (!best) return std::nullopt;
    ++presses[best->object->path()];
    return best->point;
}

bool OnStagePage(const Driver& driver) {
    return GameManager::Instance().gameState == GameState::Menu && driver.topPanel().empty() &&
           driver.CanTap("btn_Play");
}

/// The top panel and the buttons that can be pressed, for a failure's message.
std::string Screen(const Driver& driver) {
    std::string buttons;
    for (const Pressable& button : Pressables()) buttons += " " + button.object->path();
    return fmt::format("the {} state, top panel \"{}\", buttons:{}", EnumName(GameManager::Instance().gameState),
                       driver.topPanel(), buttons);
}

}  // namespace

bool Soaking() {
    return std::getenv("CORVENLY_SOAK") != nullptr;
}

testing::AssertionResult ReachStagePage(Driver& driver) {
    // Each step is a tap and a second for the screen to settle, or a second of waiting for a flight to end.
    constexpr int kSteps = 200;
    std::map<std::string, int> presses;  ///< by the path of the button
    for (int step = 0; step < kSteps; ++step) {
        if (OnStagePage(driver)) return testing::AssertionSuccess();
        if (const std::optional<Vec2> tap = WayOut(presses)) driver.Tap(*tap);
        driver.Wait(1);
    }
    return testing::AssertionFailure() << "no way back to the stage page from " << Screen(driver);
}

testing::AssertionResult PlayABattle(Driver& driver) {
    if (!OnStagePage(driver)) return testing::AssertionFailure() << "not on the stage page: " << Screen(driver);
    driver.Tap("btn_Play");
    if (GameManager::Instance().gameState != GameState::Battle)
        return testing::AssertionFailure() << "no battle began: " << Screen(driver);
    try {
        driver.Autoplay();
    } catch (const DriverError& error) {
        return testing::AssertionFailure() << error.what() << ": " << Screen(driver);
    }
    if (!driver.resultShown()) return testing::AssertionFailure() << "no result panel: " << Screen(driver);
    return ReachStagePage(driver);
}

int64_t ResidentBytes() {
    int64_t size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace corvenly
