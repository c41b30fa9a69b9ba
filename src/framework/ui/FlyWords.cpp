/*
 * Shows an amount, holds it briefly, then lets it rise and fade before hiding the object for
 * reuse.
 */
#include "framework/ui/FlyWords.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace corvenly {
namespace {

constexpr float kHoldSeconds = 0.2f, kFlightSeconds = 1;
constexpr float kRise = 4;  // world units

}  // namespace

void FlyWords::SetWord(const std::string& word) {
    const Ref<Text> text = object().GetInChildren<Text>();
    textflyWord = text->object();
    text->SetText("+" + word);
    // The last flight faded the colour to transparent, so it is restored here.
    text->color = kWhite;
    object().SetActive(true);
    StartRoutine(waitToFly2());
}

Routine FlyWords::waitToFly2() {
    co_await Seconds(kHoldSeconds);
    const auto land = [this] {
        object().SetActive(false);
        // Undoes the rise, so the next word starts from the same place.
        textflyWord->SetLocalPosition(Vec3(0));
    };
    TweenMoveY(*textflyWord, textflyWord->position().y + kRise, kFlightSeconds).SetEase(Ease::Linear).OnComplete(land);
    TweenColor(textflyWord->Need<Text>(), kWhite.WithAlpha(0), kFlightSeconds);
}

}  // namespace corvenly
