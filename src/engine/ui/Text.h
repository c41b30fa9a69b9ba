#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace corvenly {

class FittedText;

enum class FontWeight { Regular, Bold, Black };

/// Lengths are in the text's own units.
struct TextStyle {
    float size = 40;  ///< the height of an em
    FontWeight weight = FontWeight::Bold;
    /// Where the text sits in its rectangle (an `Anchor`); x also aligns its lines.
    Vec2 align{0.5f, 0.5f};
    /// Breaks lines at the rectangle's width. A newline always breaks.
    bool wrap = false;
    /// The text shrinks down to this share of `size` to fit its rectangle; 1 never shrinks.
    float minScale = 0.4f;
    /// A text of one line that is still too wide at its smallest ends in an ellipsis where it reaches the edge.
    bool ellipsis = false;
    float outline = 0;
    Color outlineColor = kBlack;
    /// The drop shadow's offset, y up; zero for none.
    Vec2 shadow{0};
    Color shadowColor = kBlack.WithAlpha(0.35f);

    bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text in any script, filled with `color`; the alpha also fades its outline and shadow. It is shaped only when
/// drawn or measured. One line fits a rectangle that is as high as its `size`.
class Text final : public Graphic {
public:
    explicit Text(std::string text = "", TextStyle look = {}, Color fill = kWhite);

    TextStyle style;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    /// The size at full `style.size`, wrapped at the rectangle's width if it wraps.
    Vec2 preferredSize() const;
    /// The size as drawn, after shrinking.
    Vec2 drawnSize() const;
    /// The em size as drawn.
    float drawnFontSize() const;
    /// It does not fit its rectangle even at its smallest.
    bool overflows() const;
    /// How many of its characters no installed font has.
    int missingGlyphs() const;
    /// Where the block sits in a rectangle of the given size (lower left corner, in the rectangle's space from its own
    /// lower left corner), aligned as drawn in a mirrored place or not.
    Vec2 BlockCorner(Vec2 box, bool mirrored) const;

    void Paint(Painter& painter) const override;

private:
    /// Mirrored, its lines align to the other side.
    const FittedText& fitted(bool mirrored = false) const;

    std::string text_;
    mutable std::shared_ptr<const FittedText> fitted_, mirroredFit_;
};

/// Keeps the rectangle of the text on its object as wide as that text, so that a row can set an icon beside a number.
class FitWidthToText final : public Widget {
public:
    explicit FitWidthToText(float widest = kScreenWidth) : maxWidth(widest) {}

    float maxWidth;

private:
    void LateUpdate() override;

    std::string measuredText_;
    float measuredSize_ = 0;
};

}  // namespace corvenly
