#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

typedef struct _cairo cairo_t;

namespace corvenly {

/// The number that starts at `at` in `text`, after blanks and at most one comma; `at` is moved past it. Null, with `at`
/// where it was, when there is none or it is not finite.
std::optional<double> ScanNumber(std::string_view text, size_t& at);

/// A shape's outline as moves, lines and cubic curves: arcs and quadratic curves are turned into cubic ones.
class SvgPath {
public:
    struct Bounds {
        double minX, minY, maxX, maxY;
    };

    /// The path of an SVG `d` attribute, as far as it is well formed: what follows a fault is left out.
    static SvgPath FromData(std::string_view data);
    static SvgPath Ellipse(double cx, double cy, double rx, double ry);
    /// A rectangle whose corners are rounded by `rx` across and `ry` down, already fitted to its sides.
    static SvgPath Rectangle(double x, double y, double width, double height, double rx, double ry);

    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void CurveTo(double x1, double y1, double x2, double y2, double x, double y);
    void Close();
    /// An elliptical arc from the current point to (x, y), as in SVG's `A` command.
    void ArcTo(double rx, double ry, double rotation, bool large, bool sweep, double x, double y);

    bool empty() const { return verbs_.empty(); }
    /// The least box around the outline, curves and all; null when nothing is drawn from a move.
    std::optional<Bounds> bounds() const;
    /// Adds the outline to the cairo context's path.
    void Emit(cairo_t* cairo) const;

private:
    enum class Verb : uint8_t { Move, Line, Curve, Close };

    /// Cubic curves along an ellipse centred at (cx, cy), turned by `rotation` radians, from `start` through `sweep`.
    void AddEllipticalArc(double cx, double cy, double rx, double ry, double rotation, double start, double sweep);

    std::vector<Verb> verbs_;
    std::vector<float> points_;  ///< two numbers for a move or a line, six for a curve
    double startX_ = 0, startY_ = 0, x_ = 0, y_ = 0;
};

}  // namespace corvenly
