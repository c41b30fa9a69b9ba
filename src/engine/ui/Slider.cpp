/*
 * Maps a pointer position along a track to a value, and shows the value through the fill and the
 * handle. A press and a drag both end in SetValue, which limits, stores, shows and then notifies.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace corvenly {

Slider::Slider() {
    disabledTint = kWhite;
}

float Slider::normalizedValue() const {
    // An empty or reversed range gives 0 instead of a division by zero.
    return maxValue > minValue ? Clamp01((value_ - minValue) / (maxValue - minValue)) : 0;
}

void Slider::SetValue(float value) {
    if (wholeNumbers) value = std::round(value);
    // Rounding comes before the limits, so a limit that is not whole wins: with a maximum of 2.5,
    // 2.6 rounds to 3 and ends at 2.5.
    value = value > minValue ? std::min(value, maxValue) : minValue;
    const bool changed = value != std::exchange(value_, value);
    ShowValue();
    if (changed) onValueChanged(value);
}

void Slider::ShowValue() {
    const float share = normalizedValue();
    if (handleRect) handleRect->SetAnchors({share, handleRect->anchorMin().y}, {share, handleRect->anchorMax().y});
    if (!fillRect) return;
    if (auto* image = fillRect->object().Get<Image>(); image && image->fill != Fill::None)
        image->fillAmount = share;
    else
        fillRect->SetAnchors({0, fillRect->anchorMin().y}, {share, fillRect->anchorMax().y});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // The value jumps to the pointer at the press, before any drag begins.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!usable()) return;
    GameObject& track = handleRect ? *handleRect->object().parent() : object();
    const Rect& rect = RectOf(track).rect();
    if (rect.size().x <= 0) return;
    SetValue(Lerp(minValue, maxValue, (ScreenToLocal(track, event.position).x - rect.min.x) / rect.size().x));
}

}  // namespace corvenly
