#pragma once

#include "engine/ui/Control.h"

namespace corvenly {

/// A value chosen along a horizontal track; a progress bar when not `interactable`.
class Slider final : public Control, public DragHandler {
public:
    Slider();

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Optional. Its right anchor follows the value; if it has an `Image` with a `fill`, the fill amount does instead.
    Ref<RectTransform> fillRect;
    /// Optional. Its anchors' x follow the value across its parent, which is then the track the pointer works on.
    Ref<RectTransform> handleRect;
    Signal<float> onValueChanged;

    float value() const { return value_; }
    float normalizedValue() const;
    /// Limits the value to the range, and notifies if that changed it.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    bool TakesDrag(Vec2) const override { return usable(); }
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override { ShowValue(); }
    void ShowValue();

    float value_ = 0;
};

}  // namespace corvenly
