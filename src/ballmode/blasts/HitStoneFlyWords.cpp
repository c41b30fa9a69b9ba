#include "ballmode/blasts/HitStoneFlyWords.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace corvenly {

void HitStoneFlyWords::SetWord(const std::string& word) {
    constexpr float kSeconds = 1.5f;
    auto& text = object().Need<Text>();
    text.SetText("+" + word + " $");
    text.color.a = 1;  // the hue is the template's
    if (wallDistance > 0) {
        constexpr float kClearance = 12;
        const float room = std::max(0.0f, wallDistance - kClearance - text.drawnSize().x / 2);
        const Vec3 at = object().localPosition();
        object().SetLocalPosition({std::clamp(at.x, -room, room), at.y, at.z});
    }
    TweenMove(object(), object().position() + kUp, kSeconds).SetEase(Ease::OutQuad);
    // Stays readable for most of its rise, and fades at the end.
    TweenFade(text, 0, kSeconds).SetEase(Ease::InQuart);
}

}  // namespace corvenly
