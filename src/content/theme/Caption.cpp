/*
 * Lays out an icon and a label in one row. Every frame it compares the text, the size and the
 * icon's visibility with those of the last layout, and arranges anew only on a difference.
 */
#include "content/theme/Caption.h"

#include "content/theme/Kit.h"

namespace corvenly::kit {

void Caption::LateUpdate() {
    if (label->text() != arrangedText_ || rectTransform().size() != arrangedSize_ || iconShown() != arrangedIcon_)
        Arrange();
}

void Caption::Arrange() {
    arrangedText_ = label->text();
    arrangedSize_ = rectTransform().size();
    arrangedIcon_ = iconShown();
    const float width = arrangedSize_.x, height = arrangedSize_.y;

    const TextStyle lettering = Lettering(std::round(height * fontShare));
    label->style.size = lettering.size;
    if (label->style.outline > 0) {
        label->style.outline = lettering.outline;
        label->style.shadow = lettering.shadow;
    }

    const float side = arrangedIcon_ ? height * iconShare : 0;
    const float lead = side * 1.1f;
    // The slack keeps a text that just fits from shrinking.
    const float textWidth = std::min(label->preferredSize().x + 4, std::max(width - lead, 1.0f));
    // Shares out the space left over: in 400 x 100 with an icon of 100 and a text width of 154,
    // 136 is left, so an `align` of 0.5 starts the row at 68.
    const float left = (width - lead - textWidth) * align;
    if (arrangedIcon_) icon->Place(Anchor::kLeft, {left + side / 2, 0}, Vec2(side));
    label->rectTransform().Place(Anchor::kLeft, {left + lead + textWidth / 2, 0}, {textWidth, height});
}

}  // namespace corvenly::kit
