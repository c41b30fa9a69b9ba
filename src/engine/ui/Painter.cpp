/*
 * Turns the canvases' objects into triangles for a draw list. `PaintCanvases` collects what is
 * visible in walking order, forgets what a full-screen opaque graphic covers, then paints each
 * remaining graphic and its particles under its own clip. Graphics draw through a `Painter`, which
 * maps their local rectangles to the screen, tints them and cuts them to shape.
 */
#include "engine/ui/Painter.h"

#include <unordered_set>

#include "engine/platform/Log.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Service.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SvgPicture.h"

namespace corvenly {
namespace {

std::vector<Vec2> Clipped(const std::vector<Vec2>& polygon, const HalfPlane& side) {
    std::vector<Vec2> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float a = glm::dot(from - side.point, side.inward), b = glm::dot(to - side.point, side.inward);
        if (a >= 0) kept.push_back(from);
        // The edge crosses the line where the signed distance is zero: distances 3 and -1 give 3 /
        // 4 of the way. The signs differ here, so the divisor is not zero.
        if ((a >= 0) != (b >= 0)) kept.push_back(from + (to - from) * (a / (a - b)));
    }
    return kept;
}

void PaintParticles(DrawList2D& list, const ParticleSystem& emitter, const Shown& shown) {
    std::vector<ParticleQuad> quads;
    emitter.AppendQuads(quads);
    for (const ParticleQuad& quad : quads) {
        std::array<Vertex2D, 4> corners;
        for (size_t i = 0; i < corners.size(); ++i)
            corners[i] = {shown.mirror.Apply(shown.canvas->WorldToScreen(quad.corners[i])), quad.uv[i],
                          quad.color * shown.tint};
        list.AddQuad(&ParticleAtlas::texture(), corners, emitter.style.additive ? Blend::Additive : Blend::Alpha);
    }
}

/// The graphics whose failure to draw has been reported, so that it is not reported in every frame.
struct ReportedFailures {
    std::unordered_set<const Graphic*> graphics;
};

void PaintGraphic(DrawList2D& list, const Shown& shown) {
    try {
        Painter painter(list, Service<Atlas>(), shown);
        shown.graphic->Paint(painter);
    } catch (...) {
        // An exception ends only this graphic's painting, and the others still draw. The set lets
        // the first failure of each graphic through to the log.
        if (Service<ReportedFailures>().graphics.insert(shown.graphic).second)
            Log::ReportEscaped("drawing " + shown.object->path());
    }
}

/// An opaque graphic, neither turned nor faded, over the whole screen.
bool HidesTheScreen(const Shown& shown) {
    const Affine& map = shown.toScreen;
    const auto covers = [](const Rect& rect) {
        return rect.min.x <= kScreenRect.min.x && rect.min.y <= kScreenRect.min.y && rect.max.x >= kScreenRect.max.x &&
               rect.max.y >= kScreenRect.max.y;
    };
    // Turned maps are ruled out because the bounds of a turned rectangle are larger than what it
    // covers. The clip must span the screen as well, or parts behind would still show.
    return shown.graphic && shown.rectangle && shown.tint.a >= 1 && map.x.y == 0 && map.y.x == 0 &&
           covers(shown.clip) && covers(map.Bounds(shown.rectangle->rect())) && shown.graphic->opaque();
}

}  // namespace

float Painter::texelsPerUnit() const {
    constexpr float kTolerableStretch = 1.25f;
    const float zoom = std::max(glm::length(map_.x), glm::length(map_.y));
    if (zoom <= 0.5f) return 0.5f * ScreenDensity();
    // Detail rises in steps of the square root of two, so a smooth zoom reuses one raster over a
    // range of sizes. Zoom 1.25 still gives 1, and 1.5 gives about 1.41, before the screen
    // density.
    return std::max(1.0f, std::exp2(std::ceil(2 * std::log2(zoom / kTolerableStretch)) / 2)) * ScreenDensity();
}

bool Painter::Sees(const Rect& rect) const {
    // Bounds may be larger than a turned rectangle, so this can say yes to something just out of
    // view, but does not reject what shows.
    return !map_.Bounds(rect).Clipped(shown_.clip).empty();
}

Vec2 Painter::Snapped(Vec2 point) const {
    const Affine& map = map_;
    // Snapping applies only when the map merely shifts. At density 2 a screen position of 10.3
    // becomes 20.6 pixels, is rounded to 21 and ends at 10.5.
    if (glm::distance(map.x, Vec2(1, 0)) + glm::distance(map.y, Vec2(0, 1)) > 1e-3f) return point;
    return map.Unapply(glm::round(map.Apply(point) * ScreenDensity()) / ScreenDensity());
}

void Painter::Draw(const Region& region, const Rect& rect, Color color, const Cut& cut) {
    if (rect.empty()) return;
    const auto vertex = [&, tinted = color * shown_.tint](Vec2 point) {
        // Texture coordinates follow from the place within the full rectangle, so a cut hides part
        // of the picture without squeezing the rest.
        return Vertex2D{map_.Apply(point), region.uv.At((point - rect.min) / rect.size()), tinted};
    };
    const Vec2 topLeft{rect.min.x, rect.max.y}, bottomRight{rect.max.x, rect.min.y};
    if (cut.empty()) {
        list_.AddQuad(region.texture, {vertex(rect.min), vertex(topLeft), vertex(rect.max), vertex(bottomRight)});
        return;
    }

    std::vector<Vec2> polygon{rect.min, topLeft, rect.max, bottomRight};
    for (const HalfPlane& side : cut) polygon = Clipped(polygon, side);
    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> fan;
    for (Vec2 point : polygon) vertices.push_back(vertex(point));
    // A fan from the first corner is right because a rectangle cut by half-planes stays convex;
    // five corners give three triangles. Fewer than three leave the fan empty.
    for (uint32_t i = 2; i < vertices.size(); ++i) fan.insert(fan.end(), {0, i - 1, i});
    if (!fan.empty()) list_.AddTriangles(region.texture, vertices, fan);
}

bool Painter::DrawTurned(const SvgPicture& picture, const Rect& rect, Color color, TurnedRaster& last) {
    const Vec2 across = map_.x, up = map_.y;
    const float scale = glm::length(across);
    // Upright pictures are drawn a texel to a pixel as they are.
    if (rect.empty() || scale <= 0 || std::abs(across.y) < 1e-4f * scale) return false;
    // The raster can stand in only for a turn with even scaling: axes equally long, at right
    // angles and not mirrored. Otherwise false tells the caller to draw the picture itself.
    const bool turnedOnly = std::abs(glm::length(up) - scale) <= 1e-4f * scale &&
                            std::abs(glm::dot(across, up)) <= 1e-4f * scale * scale && map_.determinant() > 0;
    if (!turnedOnly) return false;
    const float density = ScreenDensity();
    glm::ivec2 box;
    const std::optional<Region> region =
        picture.RasterTurned(atlas_, rect.size() * (scale * density), std::atan2(across.y, across.x), last, box);
    if (!region) return false;
    // On the screen's real pixels, round the picture's middle.
    const Vec2 low = glm::round(map_.Apply(rect.center()) * density - Vec2(box) / 2.0f) / density;
    const Vec2 high = low + Vec2(box) / density;
    const Color tinted = color * shown_.tint;
    const Rect& uv = region->uv;
    // The quad is upright, since the turn is already in the raster.
    list_.AddQuad(region->texture,
                  {Vertex2D{low, uv.min, tinted}, Vertex2D{{low.x, high.y}, {uv.min.x, uv.max.y}, tinted},
                   Vertex2D{high, uv.max, tinted}, Vertex2D{{high.x, low.y}, {uv.max.x, uv.min.y}, tinted}});
    return true;
}

void PaintCanvases(DrawList2D& list) {
    Service<Atlas>().BeginFrame(ScreenDensity());
    std::vector<Shown> drawn;
    WalkCanvases(PressFeedback::With, [&](const Shown& shown) {
        if (shown.tint.a <= 0 || shown.clip.empty()) return;
        // What a full-screen picture hides is neither drawn nor kept rasterised.
        if (HidesTheScreen(shown)) drawn.clear();
        // Added after the clearing above, so the covering graphic itself stays in the list.
        drawn.push_back(shown);
    });
    for (const Shown& shown : drawn) {
        list.SetClip({shown.clip.min, shown.clip.max});
        // A fully transparent graphic is skipped here and not earlier, because its object may
        // still have particles to draw.
        if (shown.graphic && shown.graphic->color.a > 0) PaintGraphic(list, shown);
        if (const auto* emitter = shown.object->Get<ParticleSystem>()) PaintParticles(list, *emitter, shown);
    }
    list.SetClip({});
}

}  // namespace corvenly
