#include "ballmode/blasts/HitStoneFlyWords.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace corvenly {

void HitStoneFlyWords::SetWord(const std::string& word) {
    constexpr float kSeconds = 1.5f;
    auto& text = object().Need<Text>();
    text.SetText("+" + word + " $");
    text.color = {0.9f, 0.8f, 0.4f, 1};
    TweenMove(object(), object().position() + kUp, kSeconds).SetEase(Ease::Linear);
    TweenFade(text, 0, kSeconds).SetEase(Ease::Linear);
}

}  // namespace corvenly
