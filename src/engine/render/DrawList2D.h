#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Texture.h"

namespace corvenly {

enum class Blend { Alpha, Additive };

/// A corner of a flat triangle, in screen pixels from the bottom left.
struct Vertex2D {
    Vec2 position{};
    Vec2 uv{};    ///< (0, 0) is the texture's top left
    Color color;  ///< straight alpha; multiplies the texture
};

/// An upright rectangle in screen pixels; the whole screen by default.
struct ClipRect {
    Vec2 min{0, 0};
    Vec2 max{kScreenWidth, kScreenHeight};

    ClipRect Intersected(const ClipRect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool empty() const { return !(min.x < max.x && min.y < max.y); }
    bool operator==(const ClipRect&) const = default;
};

/// The flat triangles of one frame, drawn in order over the cameras' picture. Neighbours with the same texture and clip
/// share a draw call, and so do shapes further apart when nothing between them overlaps; the blend never costs one.
/// Shapes that are invisible or outside the clip are dropped.
class DrawList2D {
public:
    /// Holds for what is added from now on.
    void SetClip(const ClipRect& clip) { clip_ = clip; }
    /// Real pixels to a screen pixel where the list is drawn, as `ScreenDensity`; holds for what is added from now on.
    void SetDensity(float density) { density_ = density; }
    const ClipRect& clip() const { return clip_; }

    /// Corners go round the quad, either way. A null texture is plain white; any other must live until the frame is
    /// drawn. An upright opaque quad over the whole screen spares the drawing of all behind it, the cameras included;
    /// the part of a band along an edge of the screen that is opaque is drawn without blending.
    void AddQuad(const Texture* texture, const std::array<Vertex2D, 4>& corners, Blend blend = Blend::Alpha);
    /// `indices` count from the first of `vertices`, three to a triangle.
    void AddTriangles(const Texture* texture, std::span<const Vertex2D> vertices, std::span<const uint32_t> indices,
                      Blend blend = Blend::Alpha);

    // For the renderer.

    struct PackedVertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;  ///< additive light has alpha 0
    };
    struct Batch {
        const Texture* texture;
        ClipRect clip;
        ClipRect bounds;
        std::vector<uint32_t> indices;
        /// Every shape shows its texture a texel to a real pixel, upright, and so can be read from the nearest texel.
        bool texelPerPixel = true;
        /// Neighbouring shapes that agree on `texelPerPixel` and on `white`, in order: how many of `indices` each run
        /// takes, and the real pixels that its shapes' bounds cover.
        struct Run {
            size_t indices;
            bool texelPerPixel;
            bool white;  ///< every corner's colour is opaque white, which leaves the texture as it is
            float pixels = 0;
            /// Opaque through and through, so that it can be drawn without blending.
            bool opaque = false;
        };
        std::vector<Run> runs;
    };
    const std::vector<PackedVertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    bool coversScreen() const { return coversScreen_; }
    /// Where the quad that covers the screen still shows: opaque bands along the screen's edges, drawn after it, hide
    /// the rest.
    const ClipRect& backdropShown() const { return backdropShown_; }
    void Clear();

private:
    void Add(const Texture* texture, std::span<const Vertex2D> vertices, std::span<const uint32_t> indices, Blend blend,
             bool opaque);
    Batch& BatchFor(const Texture* texture, const ClipRect& bounds);
    /// The opaque band that an upright quad lays along an edge of the screen, across all of it.
    struct Band {
        int axis;     ///< across which it is laid: 0 along the left or right edge, 1 along the bottom or top
        bool low;     ///< along the left or bottom edge
        float reach;  ///< where its opaque part ends, in screen units
    };
    std::vector<Band> OpaqueBandsOf(const Texture* texture, const std::array<Vertex2D, 4>& corners);
    /// Narrows `backdropShown_` by such a band.
    void HideBackdropBehind(const Band& band);
    /// How many texels deep the lines of `texture` are opaque across `across`, from line `from` going `step`.
    int OpaqueLines(const Texture& texture, int axis, glm::ivec2 across, int from, int step, int most);

    ClipRect clip_;
    float density_ = 0.5f;
    std::vector<PackedVertex> vertices_;
    std::vector<Batch> batches_;
    bool coversScreen_ = false;
    ClipRect backdropShown_;
    /// What `OpaqueLines` found, by what it was asked, with the texture's version then.
    struct OpaqueScan {
        const Texture* texture;
        int axis, acrossFrom, acrossTo, from, step, most;
        auto operator<=>(const OpaqueScan&) const = default;
    };
    std::map<OpaqueScan, std::pair<uint64_t, int>> opaqueScans_;
};

/// Has `paint` fill the list in every drawn frame of this run, after the painters added before it. Frames that are not
/// drawn call no painter.
void AddScreenPainter(std::function<void(DrawList2D&)> paint);

/// Real pixels to one screen pixel in the frame being drawn (0.5 at 540x960), for choosing how finely to rasterise.
float ScreenDensity();

}  // namespace corvenly
