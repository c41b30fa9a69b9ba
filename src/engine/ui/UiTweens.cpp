/*
 * Turns a widget, an end value and a length in seconds into a `Tween` on the widget's object. The
 * public functions differ in the accessors they pass to `TweenWidget`, which builds a function
 * that reads the start value and returns the step that writes the values in between.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace corvenly {
namespace {

/// Tweens a value of a widget; `get` and `set` are skipped once the widget has been removed from its object.
template <class T, class Value, class Get, class Set>
Tween TweenWidget(T& widget, Value to, float seconds, Get get, Set set) {
    // The start value is read when the tween calls this function, not when the tween is made. From
    // 0.2 to 1, a share of 0.5 gives 0.2 + 0.8 * 0.5 = 0.6. A share of 1 writes `to` itself,
    // because the sum could miss it by a rounding error.
    return Tween(widget.object(), seconds, [target = Ref<T>(widget), to, get, set]() -> Tween::Step {
        const Value from = target ? std::invoke(get, *target) : to;
        return [=](float share) {
            if (target) std::invoke(set, *target, share == 1 ? to : from + (to - from) * share);
        };
    });
}

// Reads the position afresh at every step and replaces one coordinate, so an X and a Y tween can
// run on the same rectangle together.
Tween TweenAnchoredAxis(RectTransform& target, int axis, float to, float seconds) {
    const auto get = [axis](RectTransform& rectangle) { return rectangle.anchoredPosition()[axis]; };
    return TweenWidget(target, to, seconds, get, [axis](RectTransform& rectangle, float value) {
        Vec2 position = rectangle.anchoredPosition();
        position[axis] = value;
        rectangle.SetAnchoredPosition(position);
    });
}

// A vector can be subtracted and scaled as `TweenWidget` needs; the setter in `TweenColor` relies
// on this channel order.
Vec4 Channels(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

// Writes both coordinates at each step, so it overrides a single-axis tween that runs on the same
// rectangle.
Tween TweenAnchoredPosition(RectTransform& target, Vec2 to, float seconds) {
    return TweenWidget(target, to, seconds, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition);
}

Tween TweenAnchoredX(RectTransform& target, float to, float seconds) {
    return TweenAnchoredAxis(target, 0, to, seconds);
}

Tween TweenAnchoredY(RectTransform& target, float to, float seconds) {
    return TweenAnchoredAxis(target, 1, to, seconds);
}

Tween TweenSizeDelta(RectTransform& target, Vec2 to, float seconds) {
    return TweenWidget(target, to, seconds, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
}

Tween TweenFade(Graphic& target, float alpha, float seconds) {
    const auto get = [](Graphic& graphic) { return graphic.color.a; };
    return TweenWidget(target, alpha, seconds, get, [](Graphic& graphic, float value) { graphic.color.a = value; });
}

Tween TweenFade(CanvasGroup& target, float alpha, float seconds) {
    const auto set = [](CanvasGroup& group, float value) { group.alpha = value; };
    return TweenWidget(target, alpha, seconds, &CanvasGroup::alpha, set);
}

// Blends alpha along with the other channels, so it competes with a `TweenFade` on the same
// graphic.
Tween TweenColor(Graphic& target, Color to, float seconds) {
    const auto get = [](Graphic& graphic) { return Channels(graphic.color); };
    const auto set = [](Graphic& graphic, Vec4 value) { graphic.color = {value.x, value.y, value.z, value.w}; };
    return TweenWidget(target, Channels(to), seconds, get, set);
}

Tween TweenFill(Image& target, float amount, float seconds) {
    const auto set = [](Image& image, float value) { image.fillAmount = value; };
    return TweenWidget(target, amount, seconds, &Image::fillAmount, set);
}

Tween TweenValue(Slider& target, float to, float seconds) {
    return TweenWidget(target, to, seconds, &Slider::value, &Slider::SetValue);
}

}  // namespace corvenly
