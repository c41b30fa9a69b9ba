/*
 * Lays out text and paints it through a cached raster. The measuring methods and `Paint` all go
 * through `fitted`, which holds one shaped layout for each way of mirroring until the text, the
 * style or the rectangle's size changes. `Paint` gets a raster of that layout from the atlas and
 * draws it as one quad, while `FitWidthToText` measures with a layout of its own.
 */
#include "engine/ui/Text.h"

#include <cairo.h>
#include <fmt/core.h>

#include "engine/ui/FittedText.h"
#include "engine/ui/Painter.h"

namespace corvenly {

Text::Text(std::string text, TextStyle look, Color fill) : style(look), text_(std::move(text)) {
    color = fill;
    raycastTarget = false;
}

const FittedText& Text::fitted(bool mirrored) const {
    const Vec2 box = rectTransform().size();
    TextStyle look = style;
    if (mirrored) look.align.x = 1 - look.align.x;
    auto& fit = mirrored ? mirroredFit_ : fitted_;
    // Checked at each call, so `SetText` and writes to `style` need no notice. A rebuild may free
    // the layout that an earlier reference points to.
    if (!fit || !fit->IsFor(text_, look, box)) fit = std::make_shared<FittedText>(text_, look, box);
    return *fit;
}

Vec2 Text::BlockCorner(Vec2 box, bool mirrored) const {
    Vec2 align = style.align;
    if (mirrored) align.x = 1 - align.x;
    // A block 120 wide in a box of 200 with `align.x` at 0.25 starts at 20, mirrored at 60; one
    // larger than its box starts below zero.
    return (box - fitted(mirrored).size()) * align;
}

Vec2 Text::preferredSize() const {
    return fitted().unshrunkSize();
}

Vec2 Text::drawnSize() const {
    return fitted().size();
}

float Text::drawnFontSize() const {
    return fitted().fontSize();
}

bool Text::overflows() const {
    return fitted().overflows();
}

int Text::missingGlyphs() const {
    return fitted().missingGlyphs();
}

void Text::Paint(Painter& painter) const {
    if (text_.empty()) return;
    const bool mirrored = painter.turnedBack();
    const FittedText& shaped = fitted(mirrored);
    const Rect& box = rectTransform().rect();
    const Vec2 blockTop = box.min + BlockCorner(box.size(), mirrored) + Vec2(0, shaped.size().y);

    // The raster's texels line up with the block's corner, and leave a clear margin for filtering.
    const Vec2 extent = glm::max(shaped.ink().size(), Vec2(1e-6f));
    // The four texels held back cover the margin of one on each side and the rounding outwards,
    // less than one on each side.
    const float density = std::min(painter.texelsPerUnit(), (Atlas::kLargestSide - 4) / std::max(extent.x, extent.y));
    const Vec2 first = glm::floor(shaped.ink().min * density) - 1.0f;
    const Vec2 last = glm::ceil(shaped.ink().max * density) + 1.0f;
    const Vec2 corner = painter.Snapped(blockTop);
    const Rect quad{corner + Vec2(first.x, -last.y) / density, corner + Vec2(last.x, -first.y) / density};
    if (!painter.Sees(quad)) return;

    // Bare letters are rasterised white and tinted; with an outline or a shadow the fill has to be in the raster.
    const bool bare = style.outline <= 0 && style.shadow == Vec2(0);
    // The alpha stays out of the raster and its key, so a text that fades keeps its raster.
    const Color fill = bare ? kWhite : color.WithAlpha(1);
    const std::string key = fmt::format("{} {:.2} {:.2} {:.2} {}", density, fill.r, fill.g, fill.b, shaped.key());
    const Region region = painter.atlas().Get(key, Atlas::Kind::Text, last - first, [&](cairo_t* cairo) {
        cairo_translate(cairo, -first.x, -first.y);
        cairo_scale(cairo, density, density);
        shaped.Draw(cairo, fill);
    });
    painter.Draw(region, quad, bare ? color : kWhite.WithAlpha(color.a));
}

void FitWidthToText::LateUpdate() {
    const Text& text = object().Need<Text>();
    if (text.text() == measuredText_ && text.style.size == measuredSize_) return;
    measuredText_ = text.text();
    measuredSize_ = text.style.size;

    const float height = rectTransform().height();
    // Measured against `maxWidth`, since a box already narrowed to the old text would shrink or
    // wrap a longer one.
    const float width = FittedText(measuredText_, text.style, {maxWidth, height}).size().x;
    rectTransform().SetSize({std::min(width, maxWidth), height});
}

}  // namespace corvenly
