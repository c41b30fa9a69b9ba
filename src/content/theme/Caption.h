#pragma once

#include "engine/ui/Text.h"

namespace corvenly::kit {

/// Keeps a label, and the icon before it if there is one, sized to its rectangle and side by side whatever the label
/// says.
class Caption final : public Widget {
public:
    Caption(Ref<RectTransform> picture, Text& text) : icon(picture), label(text) {}

    Ref<RectTransform> icon;  ///< optional
    Ref<Text> label;
    /// The type size and the icon's side, as shares of the rectangle's height.
    float fontShare = 0.7f;
    float iconShare = 1;
    /// 0 packs them to the left, 1 to the right.
    float align = 0.5f;

private:
    void LateUpdate() override;
    void Arrange();
    bool iconShown() const { return icon && icon->object().activeSelf(); }

    std::string arrangedText_;
    Vec2 arrangedSize_{0};
    bool arrangedIcon_ = false;
};

}  // namespace corvenly::kit
