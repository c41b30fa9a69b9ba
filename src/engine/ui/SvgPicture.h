#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Atlas.h"

namespace corvenly {

class SvgDrawing;

/// Where a picture drawn turned was last asked for, kept by what draws it.
struct TurnedRaster {
    glm::ivec2 size{0};
    long steps = 0;       ///< the turn that it is rasterised at, in steps of `SvgPicture::RasterTurned`
    float anchor = 0;     ///< where it has stayed near, in the same steps
    int stillFrames = 0;  ///< for how many frames it has stayed there
};

/// The parsed file of a sprite.
class SvgPicture {
public:
    /// Parsed once in a process; null when the file is missing or is no picture.
    static const SvgPicture* Find(const std::string& name);
    /// `Find` that throws.
    static const SvgPicture& Need(const std::string& name);
    /// The picture that an SVG text draws, as `Find` reads a file; null when the text is no picture.
    static std::unique_ptr<SvgPicture> FromText(std::string_view text, std::string name = "");

    Vec2 size() const { return size_; }
    /// The nine-slice borders: left and bottom, right and top.
    Vec2 lowBorder() const { return lowBorder_; }
    Vec2 highBorder() const { return highBorder_; }
    bool sliced() const { return lowBorder_ + highBorder_ != Vec2(0); }
    /// Whether nothing shows through anywhere in the picture.
    bool opaque() const;
    /// Whether nothing shows through at a point of the picture when it is stretched over `rect`.
    bool OpaqueAt(Vec2 point, const Rect& rect, float borderScale) const;
    /// By how much the borders are drawn larger over `rect`: `wanted`, or less where they would not fit.
    float BorderScaleOver(const Rect& rect, float wanted) const;

    /// The picture at `wanted` texels in size when it was not asked for in the frame before, or was at that size; while
    /// its size keeps changing, at one of four sizes to each doubling, somewhat more. A soft picture is made no larger
    /// than its `data-most-texels` on its longer side.
    Region Raster(Atlas& atlas, Vec2 wanted) const;
    /// A picture drawn turned and at rest: rasterised at `wanted` texels, turned by `turn` radians anticlockwise on the
    /// screen, into the upright box that it then takes, of `box` texels, at an angle within half a texel at its
    /// corners. What draws it keeps `last`: while the picture trembles within a texel of the turn it was rasterised at,
    /// that raster stands. A new one is made when the picture appears, or once it has stayed within half a texel of one
    /// turn for a few frames; while it turns on, for soft art and for pictures larger than a piece, none.
    std::optional<Region> RasterTurned(Atlas& atlas, Vec2 wanted, float turn, TurnedRaster& last,
                                       glm::ivec2& box) const;
    /// The picture squeezed into a square, as premultiplied ARGB words, rows from the top.
    std::vector<uint32_t> Texels(int side) const;

private:
    static std::unique_ptr<SvgPicture> Parse(const std::string& name);

    void Render(cairo_t* cairo, glm::ivec2 texels) const;
    /// The picture small, for the questions of what shows through it.
    const std::vector<uint32_t>& thumbnail() const;
    /// How far from its middle anything of it shows, as a share of its half diagonal: a round piece takes no larger
    /// box turned than upright.
    float reach() const;

    static constexpr int kThumbnailSide = 48;
    /// Frames that a turned picture stays put before it is rasterised turned, and the largest it is so rasterised at.
    static constexpr int kStillFrames = 6;
    static constexpr float kMostTurnedTexels = 256 * 256;
    static constexpr uint32_t kOpaqueAlpha = 250;  ///< of 255: what counts as nothing showing through

    std::string name_;
    mutable std::vector<uint32_t> thumbnail_;
    mutable float reach_ = -1;
    std::shared_ptr<const SvgDrawing> drawing_;
    Vec2 size_{0}, lowBorder_{0}, highBorder_{0};
    float mostTexels_ = 0;  ///< the longest side it is rasterised at; 0 for no bound
};

}  // namespace corvenly
