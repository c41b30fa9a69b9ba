#include "ballmode/blasts/HitStoneFlyWords.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace corvenly {

void HitStoneFlyWords::SetWord(const std::string& word) {
    constexpr float kSeconds = 1.5f;
    auto& text = object().Need<Text>();
    text.SetText("+" + word + " $");
    text.color.a = 1;  // the hue is the template's
    TweenMove(object(), object().position() + kUp, kSeconds).SetEase(Ease::OutQuad);
    // Stays readable for most of its rise, and fades at the end.
    TweenFade(text, 0, kSeconds).SetEase(Ease::InQuart);
}

}  // namespace corvenly
