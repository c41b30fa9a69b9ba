#include "app/LongPlay.h"

#include <unistd.h>

#include <fstream>
#include <map>

#include "core/state/GameManager.h"
#include "driver/WayOut.h"
#include "engine/ui/UiQueries.h"

namespace corvenly {
namespace {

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
