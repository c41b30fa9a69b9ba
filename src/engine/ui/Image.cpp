/*
 * Turns images into draw calls on a painter. Painting an image drops rectangles that are empty or
 * out of sight, settles the sprite's proportions and the direction of the fill, then draws once
 * for each convex piece the fill leaves. A piece goes out as plain colour, as a nine-slice, as a
 * picture rasterised at its turned angle, or as a stretched raster when the turned way declines.
 */
#include "engine/ui/Image.h"

#include <array>

#include "engine/ui/Painter.h"
#include "engine/ui/SvgPicture.h"

namespace corvenly {
namespace {

/// The part of `rect` that a fill shows, as convex pieces.
std::vector<Cut> FillCuts(Fill fill, float amount, const Rect& rect) {
    // One empty cut stands for the whole rectangle, while the empty list returned below means that
    // nothing is drawn.
    if (fill == Fill::None || amount >= 1) return {Cut{}};
    if (amount <= 0) return {};

    if (fill == Fill::Clockwise || fill == Fill::CounterClockwise) {
        const float turn = fill == Fill::Clockwise ? 1 : -1;
        const auto ahead = [&](float share) {
            // Dividing by the size measures the angle as if the rectangle were square, so a share
            // of 0.125 ends in a corner whatever the proportions.
            return Vec2(turn * std::cos(share * 2 * kPi), -std::sin(share * 2 * kPi)) / rect.size();
        };
        const auto wedge = [&](float from, float to) {
            return Cut{{rect.center(), ahead(from)}, {rect.center(), -ahead(to)}};
        };
        // A cut keeps what lies inside all its half-planes, so one wedge can span at most half a
        // turn. An amount of 0.75 therefore gives the first half and a wedge from 0.5 to 0.75.
        if (amount <= 0.5f) return {wedge(0, amount)};
        return {Cut{{rect.center(), ahead(0)}}, wedge(0.5f, amount)};
    }

    const int axis = fill == Fill::FromLeft || fill == Fill::FromRight ? 0 : 1;
    const bool rising = fill == Fill::FromLeft || fill == Fill::FromBottom;
    Vec2 inward{0};
    inward[axis] = rising ? -1 : 1;
    // Only the coordinate on `axis` counts, as `inward` is zero on the other. FromRight at 0.3
    // keeps everything right of 0.7.
    return {Cut{{rect.At(Vec2(rising ? amount : 1 - amount)), inward}}};
}

Rect Fitted(const Rect& rect, Vec2 shape) {
    const Vec2 scale = rect.size() / shape;
    // The smaller scale wins: a 50x50 shape in a 200x100 rectangle is drawn 100x100.
    const Vec2 half = shape * std::min(scale.x, scale.y) * 0.5f;
    return {rect.center() - half, rect.center() + half};
}

void PaintSliced(Painter& painter, const SvgPicture& picture, float borderScale, const Rect& rect, Color color,
                 const Cut& cut) {
    const Vec2 low = picture.lowBorder(), high = picture.highBorder();
    const float scale = picture.BorderScaleOver(rect, borderScale);
    // Along an axis without borders the whole picture is stretched, so it needs the detail of its drawn length.
    const Vec2 drawn = glm::mix(picture.size() * scale, rect.size(), glm::equal(low + high, Vec2(0)));
    const Region whole = picture.Raster(painter.atlas(), drawn * painter.texelsPerUnit());

    const std::array<Vec2, 4> edges{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const std::array<Vec2, 4> uv{whole.uv.min, whole.uv.At(low / picture.size()),
                                 whole.uv.At(1.0f - high / picture.size()), whole.uv.max};
    for (size_t y = 0; y < 3; ++y)
        for (size_t x = 0; x < 3; ++x) {
            const auto cell = [&](const std::array<Vec2, 4>& at) {
                return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
            };
            painter.Draw({whole.texture, cell(uv)}, cell(edges), color, cut);
        }
}

}  // namespace

void Image::Paint(Painter& painter) const {
    Rect rect = rectTransform().rect();
    if (rect.empty() || !painter.Sees(rect)) return;
    const SvgPicture* picture = sprite ? &SvgPicture::Need(sprite.name()) : nullptr;
    if (picture && preserveAspect) rect = Fitted(rect, picture->size());

    // A bar that fills along the reading fills from the other end in a mirrored place; a clock keeps its way round.
    Fill along = fill;
    if (painter.turnedBack() && (fill == Fill::FromLeft || fill == Fill::FromRight))
        along = fill == Fill::FromLeft ? Fill::FromRight : Fill::FromLeft;
    for (const Cut& cut : FillCuts(along, Clamp01(fillAmount), rect)) {
        if (!picture)
            painter.Draw({}, rect, color, cut);
        else if (picture->sliced() && !preserveAspect)
            PaintSliced(painter, *picture, borderScale, rect, color, cut);
        else if (!cut.empty() || !painter.DrawTurned(*picture, rect, color, turned_))
            painter.Draw(picture->Raster(painter.atlas(), rect.size() * painter.texelsPerUnit()), rect, color, cut);
    }
}

void RawImage::Paint(Painter& painter) const {
    if (texture) painter.Draw({texture.get()}, rectTransform().rect(), color);
}

bool Image::opaque() const {
    if (color.a < 1 || preserveAspect || (fill != Fill::None && fillAmount < 1)) return false;
    if (!sprite) return true;
    // A picture that is not found counts as see-through, so what lies behind is still drawn.
    const SvgPicture* picture = SvgPicture::Find(sprite.name());
    return picture && picture->opaque();
}

}  // namespace corvenly
