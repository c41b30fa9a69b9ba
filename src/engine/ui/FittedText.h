#pragma once

#include <memory>
#include <string>

#include "engine/ui/Text.h"

typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;

namespace corvenly {

/// A text shaped, broken into lines and shrunk for a box. Lines have the same pitch in every script, so a translation
/// sits where its English does.
class FittedText {
public:
    FittedText(std::string text, const TextStyle& style, Vec2 box);

    bool IsFor(const std::string& text, const TextStyle& style, Vec2 box) const {
        return box == box_ && style == style_ && text == text_;
    }

    float fontSize() const { return style_.size * scale_; }
    /// The block of lines.
    Vec2 size() const;
    Vec2 unshrunkSize() const { return unshrunkSize_; }
    bool overflows() const { return !Fits(); }
    int missingGlyphs() const;

    /// Everything that `Draw` touches, from the block's top left with y down.
    const Rect& ink() const { return ink_; }
    /// Equal for texts that look the same.
    const std::string& key() const { return key_; }
    /// Paints shadow, outline and letters in the space of `ink`.
    void Draw(cairo_t* cairo, Color fill) const;

private:
    void Shape();
    void Shrink();
    bool Fits() const;
    /// The text's own units to one of the layout's.
    float unit() const;
    /// How far a heavier face than the installed ones reaches beyond them.
    float thickening() const;
    /// Calls `visit(line, where its baseline starts, its ink from there)`, in the layout's units.
    template <class Visit>
    void ForEachLine(Visit visit) const;
    Rect MeasureInk() const;

    std::string text_;
    TextStyle style_;
    Vec2 box_;
    std::shared_ptr<PangoLayout> layout_;
    float scale_ = 1;
    float widestLine_ = 0;  ///< in the layout's units
    Vec2 unshrunkSize_{0};
    Rect ink_;
    std::string key_;
};

}  // namespace corvenly
