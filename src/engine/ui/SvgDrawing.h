#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/SvgPath.h"

namespace corvenly {

struct XmlElement;

/// What an SVG file draws, parsed into shapes, groups and gradients, drawn with cairo. It knows the part of SVG that
/// our sprites are written in: shapes and paths, groups, `use`, linear and radial gradients, clip paths, transforms,
/// opacities, and the presentation attributes that they inherit. Anything else is left out.
class SvgDrawing {
public:
    /// The drawing of an `svg` element.
    explicit SvgDrawing(const XmlElement& svg);

    /// From `width` and `height` in pixels, else from the view box; zero when neither is given.
    double width() const { return width_; }
    double height() const { return height_; }
    /// Draws the picture over the rectangle from the origin to (`width`, `height`) in the context's user space.
    void Render(cairo_t* cairo, double width, double height) const;

private:
    struct Paint {
        enum class Kind : uint8_t { None, Color, CurrentColor, Gradient };
        Kind kind = Kind::None;
        int32_t gradient = -1;
        uint32_t color = 0xFF000000;  ///< ARGB, not premultiplied
    };
    /// The inherited presentation attributes.
    struct Style {
        Paint fill{Paint::Kind::Color}, stroke;
        float strokeWidth = 1, fillOpacity = 1, strokeOpacity = 1, miterLimit = 4, dashOffset = 0;
        uint32_t color = 0xFF000000;
        int32_t dash = -1;  ///< into `dashes_`
        cairo_line_join_t join = CAIRO_LINE_JOIN_MITER;
        cairo_line_cap_t cap = CAIRO_LINE_CAP_BUTT;
        cairo_fill_rule_t fillRule = CAIRO_FILL_RULE_WINDING, clipRule = CAIRO_FILL_RULE_WINDING;
        bool visible = true;
    };
    enum Property : uint16_t {
        kFill = 1 << 0,
        kStroke = 1 << 1,
        kStrokeWidth = 1 << 2,
        kFillOpacity = 1 << 3,
        kStrokeOpacity = 1 << 4,
        kMiterLimit = 1 << 5,
        kDashOffset = 1 << 6,
        kColor = 1 << 7,
        kDash = 1 << 8,
        kJoin = 1 << 9,
        kCap = 1 << 10,
        kFillRule = 1 << 11,
        kClipRule = 1 << 12,
        kVisible = 1 << 13,
    };
    struct Node {
        enum class Kind : uint8_t { Group, Shape, Use, Clip };
        Kind kind = Kind::Group;
        bool shown = true;  ///< false for `display="none"`
        bool transformed = false;
        bool clipOverBox = false;  ///< a clip path in the units of the box of what it clips
        uint16_t declared = 0;     ///< which of `style` the element sets
        float opacity = 1;
        int32_t clip = -1, target = -1, path = -1;
        cairo_matrix_t transform;
        Style style;
        std::vector<int32_t> children;
    };
    struct Stop {
        double offset;
        uint32_t color;  ///< RGB
        float opacity;
    };
    struct Gradient {
        bool radial = false, userSpace = false;
        cairo_extend_t spread = CAIRO_EXTEND_PAD;
        double x1 = 0, y1 = 0, x2 = 1, y2 = 0;  ///< from the first point to the second, for a linear one
        double cx = 0.5, cy = 0.5, r = 0.5, fx = 0.5, fy = 0.5, fr = 0;
        cairo_matrix_t transform;
        std::vector<Stop> stops;
    };
    class Builder;
    struct Frame;

    static void Inherit(uint16_t declared, const Style& own, Style& style);
    /// The node at `index` and the style it draws in, or null when it draws nothing or the frame has drawn its most.
    const Node* Drawable(Frame& frame, int32_t index, const Style& inherited, Style& style) const;
    void Draw(Frame& frame, int32_t index, const Style& inherited) const;
    void DrawShape(cairo_t* cairo, const Node& node, const Style& style) const;
    /// Sets a paint as the source; false when it paints nothing.
    bool SetSource(cairo_t* cairo, const Paint& paint, const Style& style, double opacity) const;
    /// Adds each outline of the node's clip path to the context's path, in the node's user space, and calls `use` with
    /// its rule.
    void ForEachOutline(Frame& frame, int32_t index, const std::function<void(cairo_fill_rule_t)>& use) const;
    /// Widens `box`, in device space, by what a node may paint.
    void AddInk(Frame& frame, int32_t index, const Style& inherited, double box[4]) const;
    std::optional<SvgPath::Bounds> BoundsOf(int32_t index, int depth) const;

    std::vector<Node> nodes_;  ///< the outermost element first
    std::vector<SvgPath> paths_;
    std::vector<Gradient> gradients_;
    std::vector<std::vector<double>> dashes_;
    double width_ = 0, height_ = 0;
    double viewBox_[4] = {0, 0, 0, 0};
    bool hasViewBox_ = false;
    float alignX_ = 0.5f,
          alignY_ = 0.5f;  ///< where the view box goes when it does not fill the viewport; NaN to stretch
    bool slice_ = false;
};

}  // namespace corvenly
