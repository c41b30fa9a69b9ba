/*
 * Offers tweens that carry one property of a widget from its current value to a given end. The
 * start is read from the widget, so callers pass the end and the duration in seconds.
 */
#pragma once

#include "engine/tween/Tween.h"

/// Each tween's target, for `KillTweens`, is the widget's object.
namespace corvenly {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

Tween TweenAnchoredPosition(RectTransform& target, Vec2 to, float seconds);
Tween TweenAnchoredX(RectTransform& target, float to, float seconds);
Tween TweenAnchoredY(RectTransform& target, float to, float seconds);
Tween TweenSizeDelta(RectTransform& target, Vec2 to, float seconds);
// Changes alpha alone; red, green and blue stay free for other code.
Tween TweenFade(Graphic& target, float alpha, float seconds);
Tween TweenFade(CanvasGroup& target, float alpha, float seconds);
Tween TweenColor(Graphic& target, Color to, float seconds);
Tween TweenFill(Image& target, float amount, float seconds);
Tween TweenValue(Slider& target, float to, float seconds);

}  // namespace corvenly
