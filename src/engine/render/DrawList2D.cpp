#include "engine/render/DrawList2D.h"

#include <algorithm>

#include "engine/render/Stage.h"
#include "engine/scene/Service.h"

namespace corvenly {
namespace {

/// How many batches a shape may sink past to join one with its texture.
constexpr size_t kBatchSearchDepth = 16;

ClipRect BoundsOf(std::span<const Vertex2D> vertices) {
    ClipRect bounds{vertices[0].position, vertices[0].position};
    for (const Vertex2D& vertex : vertices)
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    return bounds;
}

bool Contains(const ClipRect& outer, const ClipRect& inner) {
    return outer.Intersected(inner) == inner;
}

bool HidesScreen(const Texture* texture, const std::array<Vertex2D, 4>& corners) {
    // Layout arithmetic leaves a stretched backdrop a hair short of the edges.
    const ClipRect screen{Vec2(0.1f), Vec2(kScreenWidth, kScreenHeight) - 0.1f};
    int screenCornersPassed = 0;
    Vec2 uvMin(1), uvMax(0);
    for (const Vertex2D& corner : corners) {
        const auto low = glm::lessThanEqual(corner.position, screen.min);
        const auto high = glm::greaterThanEqual(corner.position, screen.max);
        if (corner.color.a < 1 || !(low.x || high.x) || !(low.y || high.y)) return false;
        screenCornersPassed |= 1 << (high.x + 2 * high.y);
        uvMin = glm::min(uvMin, corner.uv);
        uvMax = glm::max(uvMax, corner.uv);
    }
    if (screenCornersPassed != 0b1111) return false;
    if (!texture) return true;
    const Vec2 size(texture->width(), texture->height());
    const glm::ivec2 from(glm::floor(uvMin * size + 0.01f)), to(glm::ceil(uvMax * size - 0.01f));
    return texture->IsOpaque({from.x, from.y, std::max(1, to.x - from.x), std::max(1, to.y - from.y)});
}

/// The most answers of `OpaqueLines` kept from one frame to the next.
constexpr size_t kMostOpaqueScans = 256;

/// The most texels that a stretched shape's texture is searched for change, in each frame that shows it.
constexpr int kMostTexelsSearched = 16384;

/// True when reading the nearest texel gives what blending the four nearest would: where the shape's texture lies on
/// the real pixels a texel to a pixel, upright or mirrored, within half a pixel at every corner, as a picture
/// rasterised for the place where it is drawn does; and, upright, along an axis where it is stretched over texels that
/// do not change along it, as the middle of a nine-slice often is. All of a shape's corners share one map from the
/// texture, so three tell it.
bool TexelPerPixel(const Texture* texture, std::span<const Vertex2D> vertices, float density) {
    if (!texture || vertices.size() < 3) return true;
    constexpr float kMostDrift = 0.5f;  ///< pixels
    const Vec2 texels(texture->width(), texture->height());
    const Vec2 a = (vertices[1].uv - vertices[0].uv) * texels, b = (vertices[2].uv - vertices[0].uv) * texels;
    // The texture's rows run down the screen.
    const Vec2 pa = (vertices[1].position - vertices[0].position) * density * Vec2(1, -1);
    const Vec2 pb = (vertices[2].position - vertices[0].position) * density * Vec2(1, -1);
    const Vec2 sides = glm::sign(pa * a + pb * b);
    const auto close = [&](Vec2 drift) { return glm::all(glm::lessThan(glm::abs(drift), Vec2(kMostDrift))); };
    if (close(pa - sides * a) && close(pb - sides * b)) return true;

    // Upright: each edge runs along one axis, the same on the screen as in the texture.
    constexpr float kStraight = 1e-3f;
    for (const auto& [texel, pixel] : {std::pair(a, pa), std::pair(b, pb)})
        for (int axis = 0; axis < 2; ++axis)
            if ((std::abs(texel[axis]) > kStraight) != (std::abs(pixel[axis]) > kStraight)) return false;
    Vec2 low = vertices[0].uv, high = low, pixelLow = vertices[0].position, pixelHigh = pixelLow;
    for (const Vertex2D& vertex : vertices) {
        low = glm::min(low, vertex.uv), high = glm::max(high, vertex.uv);
        pixelLow = glm::min(pixelLow, vertex.position), pixelHigh = glm::max(pixelHigh, vertex.position);
    }
    const Vec2 texelSpan = (high - low) * texels, pixelSpan = (pixelHigh - pixelLow) * density;
    const glm::ivec2 from(glm::floor(low * texels + 0.01f)), to(glm::ceil(high * texels - 0.01f));
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(pixelSpan[axis] - texelSpan[axis]) < kMostDrift) continue;
        // Blending reaches half a texel beyond the shape's own.
        glm::ivec2 start = from, end = to;
        start[axis] -= 1;
        end[axis] += 1;
        start = glm::max(start, 0);
        end = glm::min(end, glm::ivec2(texels));
        const PixelRect region{start.x, start.y, end.x - start.x, end.y - start.y};
        if (region.width * region.height > kMostTexelsSearched || !texture->IsSameAlong(region, axis)) return false;
    }
    return true;
}

}  // namespace

void DrawList2D::AddQuad(const Texture* texture, const std::array<Vertex2D, 4>& corners, Blend blend) {
    bool over = coversScreen_, opens = false;
    if (blend == Blend::Alpha && Contains(clip_, ClipRect{}) && HidesScreen(texture, corners)) {
        Clear();
        coversScreen_ = true;
        over = false;
        opens = true;
    }
    static constexpr uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};
    const std::vector<Band> bands = blend == Blend::Alpha ? OpaqueBandsOf(texture, corners) : std::vector<Band>{};
    if (over)
        for (const Band& band : bands) HideBackdropBehind(band);
    // The quad that covers the screen is drawn on its own terms.
    if (bands.empty() || opens) return Add(texture, corners, kQuad, blend, false);

    // The band's opaque part, and what lies beyond it.
    const Band& band = bands.front();
    const int axis = band.axis;
    float near = corners[0].position[axis], far = near;
    for (const Vertex2D& corner : corners) {
        near = band.low ? std::min(near, corner.position[axis]) : std::max(near, corner.position[axis]);
        far = band.low ? std::max(far, corner.position[axis]) : std::min(far, corner.position[axis]);
    }
    const float split = band.low ? std::clamp(band.reach, near, far) : std::clamp(band.reach, far, near);
    if (split == near) return Add(texture, corners, kQuad, blend, false);
    if (split == far) return Add(texture, corners, kQuad, blend, true);
    const auto atNear = [&](const Vertex2D& corner) {
        return std::abs(corner.position[axis] - near) < std::abs(corner.position[axis] - far);
    };
    float uvNear = 0, uvFar = 0;
    for (const Vertex2D& corner : corners) (atNear(corner) ? uvNear : uvFar) = corner.uv[axis];
    const float uvSplit = glm::mix(uvNear, uvFar, (split - near) / (far - near));
    std::array<Vertex2D, 4> opaque = corners, beyond = corners;
    for (size_t i = 0; i < 4; ++i) {
        Vertex2D& moved = atNear(corners[i]) ? beyond[i] : opaque[i];
        moved.position[axis] = split;
        moved.uv[axis] = uvSplit;
    }
    Add(texture, opaque, kQuad, blend, true);
    Add(texture, beyond, kQuad, blend, false);
}

std::vector<DrawList2D::Band> DrawList2D::OpaqueBandsOf(const Texture* texture,
                                                        const std::array<Vertex2D, 4>& corners) {
    const ClipRect screen;
    if (!Contains(clip_, screen) || std::ranges::any_of(corners, [](const Vertex2D& c) { return c.color.a < 1; }))
        return {};
    const ClipRect bounds = BoundsOf(corners);
    // Upright: every corner at a corner of the bounds, its texture coordinates following the position on each axis.
    const Vec2 size = bounds.max - bounds.min;
    if (!(size.x > 0 && size.y > 0)) return {};
    Vec2 uvAtMin{}, uvAtMax{};
    for (const Vertex2D& corner : corners) {
        const Vec2 at = (corner.position - bounds.min) / size;
        for (int axis = 0; axis < 2; ++axis) {
            if (std::abs(at[axis]) < 1e-4f) {
                uvAtMin[axis] = corner.uv[axis];
            } else if (std::abs(at[axis] - 1) < 1e-4f) {
                uvAtMax[axis] = corner.uv[axis];
            } else {
                return {};
            }
        }
    }
    for (const Vertex2D& corner : corners)
        for (int axis = 0; axis < 2; ++axis) {
            const bool atMin = std::abs(corner.position[axis] - bounds.min[axis]) < 1e-4f * size[axis];
            if (std::abs(corner.uv[axis] - (atMin ? uvAtMin : uvAtMax)[axis]) > 1e-6f) return {};
        }
    std::vector<Band> bands;
    const Vec2 screenMax(kScreenWidth, kScreenHeight);
    for (int axis = 0; axis < 2; ++axis) {
        const int other = 1 - axis;
        // A band along an edge runs across the whole screen.
        if (bounds.min[other] > 0 || bounds.max[other] < screenMax[other]) continue;
        for (const bool low : {true, false}) {
            if (low ? bounds.min[axis] > 0 : bounds.max[axis] < screenMax[axis]) continue;
            // The band covers the screen from its edge to `reach`, in screen units.
            float reach = low ? bounds.max[axis] : bounds.min[axis];
            if (texture) {
                const Vec2 texels(texture->width(), texture->height());
                const auto texelAt = [&](int along, float position) {
                    return glm::mix(uvAtMin[along], uvAtMax[along], (position - bounds.min[along]) / size[along]) *
                           texels[along];
                };
                const float a = texelAt(other, 0), b = texelAt(other, screenMax[other]);
                const glm::ivec2 across(int(std::floor(std::min(a, b))), int(std::ceil(std::max(a, b))));
                const float edge = texelAt(axis, low ? 0 : screenMax[axis]);
                const float inner = texelAt(axis, low ? bounds.max[axis] : bounds.min[axis]);
                const int step = inner > edge ? 1 : -1;
                const int from = step > 0 ? int(std::floor(edge)) : int(std::ceil(edge)) - 1;
                const int lines = OpaqueLines(*texture, axis, across, from, step, int(std::abs(inner - edge)) + 1);
                const float texelsFromEdge = step > 0 ? float(from + lines) - edge : edge - float(from + 1 - lines);
                // A texel short, for the blend of the last opaque line with the next.
                const float unitsPerTexel = size[axis] / std::abs((uvAtMax[axis] - uvAtMin[axis]) * texels[axis]);
                const float depth = (texelsFromEdge - 1) * unitsPerTexel;
                reach = low ? std::min(reach, depth) : std::max(reach, screenMax[axis] - depth);
            }
            bands.push_back({axis, low, reach});
        }
    }
    return bands;
}

void DrawList2D::HideBackdropBehind(const Band& band) {
    const Vec2 screenMax(kScreenWidth, kScreenHeight);
    const int axis = band.axis;
    if (band.low)
        backdropShown_.min[axis] = std::max(backdropShown_.min[axis], std::min(band.reach, screenMax[axis]));
    else
        backdropShown_.max[axis] = std::min(backdropShown_.max[axis], std::max(band.reach, 0.0f));
}

int DrawList2D::OpaqueLines(const Texture& texture, int axis, glm::ivec2 across, int from, int step, int most) {
    const glm::ivec2 size(texture.width(), texture.height());
    const int other = 1 - axis;
    across = glm::clamp(across, 0, size[other]);
    if (across.y <= across.x) return 0;
    const OpaqueScan asked{&texture, axis, across.x, across.y, from, step, most};
    const auto found = opaqueScans_.find(asked);
    if (found != opaqueScans_.end() && found->second.first == texture.version()) return found->second.second;
    int lines = 0;
    for (int line = from; lines < most && line >= 0 && line < size[axis]; line += step, ++lines) {
        const PixelRect region = axis == 0 ? PixelRect{line, across.x, 1, across.y - across.x}
                                           : PixelRect{across.x, line, across.y - across.x, 1};
        if (!texture.IsOpaque(region)) break;
    }
    // Bands that move ask anew in every frame.
    if (opaqueScans_.size() >= kMostOpaqueScans) opaqueScans_.clear();
    opaqueScans_[asked] = {texture.version(), lines};
    return lines;
}

void DrawList2D::AddTriangles(const Texture* texture, std::span<const Vertex2D> vertices,
                              std::span<const uint32_t> indices, Blend blend) {
    Add(texture, vertices, indices, blend, false);
}

void DrawList2D::Add(const Texture* texture, std::span<const Vertex2D> vertices, std::span<const uint32_t> indices,
                     Blend blend, bool opaque) {
    if (indices.empty() || std::ranges::none_of(vertices, [](const Vertex2D& v) { return v.color.a > 0; })) return;
    const ClipRect bounds = BoundsOf(vertices).Intersected({});
    if (bounds.Intersected(clip_).empty()) return;

    Batch& batch = BatchFor(texture, bounds);
    const bool texelPerPixel = TexelPerPixel(texture, vertices, density_);
    batch.texelPerPixel = batch.texelPerPixel && texelPerPixel;
    const bool white = blend == Blend::Alpha && std::ranges::all_of(vertices, [](const Vertex2D& vertex) {
                           return Premultiplied(vertex.color) == Pixel{255, 255, 255, 255};
                       });
    if (batch.runs.empty() || batch.runs.back().texelPerPixel != texelPerPixel || batch.runs.back().white != white ||
        batch.runs.back().opaque != opaque)
        batch.runs.push_back({0, texelPerPixel, white, 0, opaque});
    batch.runs.back().indices += indices.size();
    const Vec2 size = (bounds.max - bounds.min) * density_;
    batch.runs.back().pixels += size.x * size.y;
    for (uint32_t index : indices) batch.indices.push_back(uint32_t(vertices_.size()) + index);
    for (const Vertex2D& vertex : vertices) {
        Pixel color = Premultiplied(vertex.color);
        if (blend == Blend::Additive) color.a = 0;
        vertices_.push_back({vertex.position, vertex.uv, color});
    }
}

DrawList2D::Batch& DrawList2D::BatchFor(const Texture* texture, const ClipRect& bounds) {
    const ClipRect shown = bounds.Intersected(clip_);
    for (size_t back = 1; back <= std::min(batches_.size(), kBatchSearchDepth); ++back) {
        Batch& batch = batches_[batches_.size() - back];
        if (batch.texture == texture && bounds.Intersected(batch.clip) == shown) {
            batch.bounds = {glm::min(batch.bounds.min, shown.min), glm::max(batch.bounds.max, shown.max)};
            return batch;
        }
        if (!batch.bounds.Intersected(shown).empty()) break;
    }
    return batches_.emplace_back(Batch{texture, clip_.Intersected({}), shown, {}, true, {}});
}

void DrawList2D::Clear() {
    clip_ = {};
    vertices_.clear();
    batches_.clear();
    coversScreen_ = false;
    backdropShown_ = {};
}

void AddScreenPainter(std::function<void(DrawList2D&)> paint) {
    Service<Stage>().painters.push_back(std::move(paint));
}

float ScreenDensity() {
    return Service<Stage>().density;
}

}  // namespace corvenly
