#include <algorithm>

#include "core/state/GameManager.h"
#include "driver/Driver.h"
#include "driver/bots/TargetBot.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiQueries.h"

namespace corvenly {
namespace {

// Shares of the gestures.
constexpr float kOnButtons = 0.75f;
constexpr float kLeavingABattle = 0.005f;  ///< any oftener and few battles would come to a result
/// The share of aimed shots in a target battle is drawn from these: blind luck loses and a good aim wins.
constexpr float kSkills[] = {0, 0.5f, 0.9f};

Vec2 Anywhere(RandomStream& random) {
    const int x = random.Range(0, kScreenWidth);
    return Vec2(x, random.Range(0, kScreenHeight));
}

/// Whether a battle is on with nothing to press but the way out of it.
bool InOpenBattle(const std::vector<Pressable>& buttons) {
    const auto leaves = [](const Pressable& button) { return button.object->name() == "btn_Back"; };
    return GameManager::Instance().gameState == GameState::Battle && std::ranges::all_of(buttons, leaves);
}

/// Draws a button. It tires of each with every press, which leads it on to new screens, but never of playing.
Vec2 DrawButton(const std::vector<Pressable>& buttons, std::map<std::string, int>& presses, RandomStream& random) {
    std::vector<float> upTo;
    float total = 0;
    for (const Pressable& button : buttons) {
        const bool plays = button.object->name() == "btn_Play";
        upTo.push_back(total += plays ? 1 : 1 / float(1 + presses[button.object->path()]));
    }
    const Pressable& drawn = buttons[size_t(std::ranges::lower_bound(upTo, random.Value() * total) - upTo.begin())];
    ++presses[drawn.object->path()];
    return drawn.point;
}

/// Taps with the chance given, or else holds or drags.
void Gesture(Driver& driver, Vec2 point, float tapChance) {
    RandomStream& random = driver.random();
    if (random.Value() < tapChance) return driver.Tap(point);
    const float reach = std::max(0.0f, random.Range(-0.2f, 0.6f));
    const Vec2 to = Lerp(point, Anywhere(random), reach);
    driver.Drag(point, to, random.Range(0.05f, 1.2f));
}

}  // namespace

void Driver::Monkey(float seconds) {
    for (const double end = Time::unscaledNow() + seconds; Time::unscaledNow() < end;) {
        const std::vector<Pressable> buttons = Pressables();
        const bool inBattle = InOpenBattle(buttons);
        if (!inBattle) monkeySkill_ = kSkills[random_.Range(0, int(std::size(kSkills)))];
        if (!buttons.empty() && random_.Value() < (inBattle ? kLeavingABattle : kOnButtons))
            Gesture(*this, DrawButton(buttons, monkeyPresses_, random_), 0.9f);
        else if (inBattle && game_.mode() == GameMode::target && random_.Value() < monkeySkill_)
            TakeAimedShot(*this, end);
        else
            Gesture(*this, Anywhere(random_), 0.4f);
        // Mostly in a hurry, to land taps inside tweens and loads; now and then long enough for them to end.
        Wait(std::min(std::pow(random_.Value(), 3.0f) * 2, float(end - Time::unscaledNow())));
    }
}

}  // namespace corvenly
