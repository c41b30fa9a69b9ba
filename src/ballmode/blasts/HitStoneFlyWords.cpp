#include "ballmode/blasts/HitStoneFlyWords.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace corvenly {
namespace {

/// Where a label may start instead of on its stone, nearest first, in label widths and heights.
constexpr Vec2 kNearbyPlaces[] = {{0, 0}, {0, 1},   {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {0, -1}, {0, 2},   {-1, 2},
                                  {1, 2}, {-1, -1}, {1, -1}, {0, 3}, {-1, 3}, {1, 3}, {0, -2}, {-1, -2}, {1, -2}};

}  // namespace

void HitStoneFlyWords::SetWord(const std::string& word) {
    constexpr float kSeconds = 1.5f;
    auto& text = object().Need<Text>();
    text.SetText("+" + word + " $");
    text.color.a = 1;  // the hue is the template's
    object().SetLocalPosition(ClearPlace(text));
    // At an even speed, so that labels that start apart never catch up with each other.
    TweenMove(object(), object().position() + kUp, kSeconds).SetEase(Ease::Linear);
    // Stays readable for most of its rise, and fades at the end.
    TweenFade(text, 0, kSeconds).SetEase(Ease::InQuart);
}

Vec3 HitStoneFlyWords::ClearPlace(const Text& text) const {
    constexpr float kClearance = 12;
    // With room for the outline and a little air.
    const Vec2 size = text.drawnSize() * Vec2(1.1f, 1.4f);
    const Vec3 stone = object().localPosition();
    const auto inside = [&](Vec3 at) {
        if (wallDistance <= 0) return at;
        const float room = std::max(0.0f, wallDistance - kClearance - size.x / 2);
        return Vec3(std::clamp(at.x, -room, room), at.y, at.z);
    };
    // Labels rise alike, so two that start apart stay apart: a blast's amounts each keep a place of their own.
    const auto covers = [&](Vec3 at) {
        for (const GameObject* other : object().parent()->children()) {
            const auto* label = other->Get<Text>();
            if (other == &object() || !other->activeSelf() || !other->Get<HitStoneFlyWords>() || !label ||
                label->color.a < kStillReadable)
                continue;
            const Vec2 apart = glm::abs(Vec2(other->localPosition() - at));
            if (apart.x < (size.x + label->drawnSize().x * 1.1f) / 2 && apart.y < size.y) return true;
        }
        return false;
    };
    for (const Vec2 place : kNearbyPlaces)
        if (const Vec3 at = inside(stone + Vec3(place * size, 0)); !covers(at)) return at;
    return inside(stone);
}

}  // namespace corvenly
