/*
 * Turns SVG path data and basic outlines into a list of verbs beside a flat list of float
 * coordinates, then measures that list or replays it into a cairo context. The parser and the
 * shape builders append through the same few drawing methods, which also move a current point held
 * in double precision. Relative commands, reflected control points and arcs are worked out from
 * that point, so a move has to come before anything else. Quadratic curves and elliptical arcs are
 * stored as cubic curves, which leaves four verbs for the readers to handle. Both readers walk the
 * verbs with a cursor into the coordinates that must advance by exactly what the writer appended:
 * two floats for a move or line, six for a curve, none for a close.
 */
#include "engine/ui/SvgPath.h"

#include <cairo.h>

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace corvenly {
namespace {

constexpr double kPi = std::numbers::pi;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Passes blanks with at most one comma among them, so "1,,2" gives no second number.
void SkipSeparator(std::string_view text, size_t& at) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    if (at < text.size() && text[at] == ',') ++at;
    while (at < text.size() && IsSpace(text[at])) ++at;
}

/// An arc's flag, which may stand with no blank before the next number.
std::optional<bool> ScanFlag(std::string_view text, size_t& at) {
    size_t next = at;
    SkipSeparator(text, next);
    // Exactly one character is taken, so "0110" reads as the flags 0 and 1 and leaves "10" for the
    // coordinate after them.
    if (next >= text.size() || (text[next] != '0' && text[next] != '1')) return std::nullopt;
    at = next + 1;
    return text[next] == '1';
}

}  // namespace

// Finds the extent of the number by hand and then converts just that piece. `at` moves past it on
// success and stays put on failure. A second point or a sign ends a number, so "1.5.5-2" scans as
// 1.5, .5 and -2.
std::optional<double> ScanNumber(std::string_view text, size_t& at) {
    size_t next = at;
    SkipSeparator(text, next);
    const size_t start = next;
    if (next < text.size() && (text[next] == '+' || text[next] == '-')) ++next;
    size_t digits = 0;
    while (next < text.size() && IsDigit(text[next])) ++next, ++digits;
    if (next < text.size() && text[next] == '.') {
        ++next;
        while (next < text.size() && IsDigit(text[next])) ++next, ++digits;
    }
    // Counts digits on both sides of the point, so "5." and ".5" pass while "." or a lone sign
    // fails.
    if (digits == 0) return std::nullopt;
    if (next < text.size() && (text[next] == 'e' || text[next] == 'E')) {
        size_t exponent = next + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        // The exponent is taken only if a digit follows; in "2em" the number is 2 and `at` is left
        // on the "e".
        if (exponent < text.size() && IsDigit(text[exponent])) {
            while (exponent < text.size() && IsDigit(text[exponent])) ++exponent;
            next = exponent;
        }
    }
    std::string_view number = text.substr(start, next - start);
    // `from_chars` accepts a leading minus but not a plus.
    if (number[0] == '+') number.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A number too large for a double ends here as no number, so infinity never gets into a path.
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) return std::nullopt;
    at = next;
    return value;
}

// Reads one command with its arguments per turn of the loop. The first thing that can't be read
// ends the loop, and what was drawn before it is kept. Empty data gives an empty path.
SvgPath SvgPath::FromData(std::string_view data) {
    SvgPath path;
    char command = 0;
    // The second control point of the last curve, for a smooth one after it, and which kind of curve that was.
    double controlX = 0, controlY = 0;
    char lastCurve = 0;
    size_t at = 0;
    const auto number = [&](double& out) {
        const auto value = ScanNumber(data, at);
        if (value) out = *value;
        return value.has_value();
    };

    for (;;) {
        while (at < data.size() && (IsSpace(data[at]) || data[at] == ',')) ++at;
        if (at >= data.size()) break;
        const char c = data[at];
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            command = c;
            ++at;
        } else if (command == 0 || command == 'Z' || command == 'z') {
            break;  // numbers with no command for them
        } else if (command == 'M') {
            // Further pairs after a move are lines: "M0 0 10 0 10 10" is one move and two lines.
            // Other commands simply repeat with the next numbers.
            command = 'L';
        } else if (command == 'm') {
            command = 'l';
        }
        // A path has to open with a move; any other first command leaves it empty.
        if (path.verbs_.empty() && command != 'M' && command != 'm') break;

        const bool relative = command >= 'a';
        // Taken once per command, before anything is appended, so all the points of a relative
        // curve are offset from where the curve starts and not from one another.
        const double baseX = relative ? path.x_ : 0, baseY = relative ? path.y_ : 0;
        char curve = 0;
        double v[7];
        bool ok = true;
        switch (command) {
            case 'M':
            case 'm':
                if ((ok = number(v[0]) && number(v[1]))) path.MoveTo(baseX + v[0], baseY + v[1]);
                break;
            case 'L':
            case 'l':
                if ((ok = number(v[0]) && number(v[1]))) path.LineTo(baseX + v[0], baseY + v[1]);
                break;
            case 'H':
            case 'h':
                if ((ok = number(v[0]))) path.LineTo(baseX + v[0], path.y_);
                break;
            case 'V':
            case 'v':
                if ((ok = number(v[0]))) path.LineTo(path.x_, baseY + v[0]);
                break;
            case 'C':
            case 'c':
            case 'S':
            case 's': {
                const bool smooth = command == 'S' || command == 's';
                double x1 = path.x_, y1 = path.y_;
                if (smooth) {
                    ok = number(v[2]) && number(v[3]) && number(v[4]) && number(v[5]);
                    // Mirrors the last control point through the current point: at (10, 0) with
                    // the control at (8, 4), the new one is (12, -4). After anything but a cubic,
                    // the current point itself serves. The smooth form fills v[2] to v[5], so both
                    // forms share the code below.
                    if (lastCurve == 'C') x1 = 2 * path.x_ - controlX, y1 = 2 * path.y_ - controlY;
                } else {
                    ok = number(v[0]) && number(v[1]) && number(v[2]) && number(v[3]) && number(v[4]) && number(v[5]);
                    x1 = baseX + v[0], y1 = baseY + v[1];
                }
                if (!ok) break;
                controlX = baseX + v[2], controlY = baseY + v[3];
                path.CurveTo(x1, y1, controlX, controlY, baseX + v[4], baseY + v[5]);
                curve = 'C';
                break;
            }
            case 'Q':
            case 'q':
            case 'T':
            case 't': {
                const bool smooth = command == 'T' || command == 't';
                double qx = path.x_, qy = path.y_;
                if (smooth) {
                    ok = number(v[2]) && number(v[3]);
                    if (lastCurve == 'Q') qx = 2 * path.x_ - controlX, qy = 2 * path.y_ - controlY;
                } else {
                    ok = number(v[0]) && number(v[1]) && number(v[2]) && number(v[3]);
                    qx = baseX + v[0], qy = baseY + v[1];
                }
                if (!ok) break;
                const double x0 = path.x_, y0 = path.y_, x = baseX + v[2], y = baseY + v[3];
                // The cubic with the same shape has its controls two thirds of the way from each
                // end to the quadratic one. With ends 0 and 6 and control 3, they fall at 2 and 4.
                path.CurveTo(x0 + 2 * (qx - x0) / 3, y0 + 2 * (qy - y0) / 3, x + 2 * (qx - x) / 3, y + 2 * (qy - y) / 3,
                             x, y);
                // Keeps the quadratic control, not the cubic ones, since a following T mirrors
                // this point; a run of T commands mirrors each result in turn.
                controlX = qx, controlY = qy;
                curve = 'Q';
                break;
            }
            case 'A':
            case 'a': {
                ok = number(v[0]) && number(v[1]) && number(v[2]);
                std::optional<bool> large, sweep;
                // The order of the && chain is the order of the text, and it stops at the first
                // failure, so the flags are dereferenced only once both were read.
                ok = ok && (large = ScanFlag(data, at)) && (sweep = ScanFlag(data, at)) && number(v[3]) && number(v[4]);
                if (ok) path.ArcTo(v[0], v[1], v[2], *large, *sweep, baseX + v[3], baseY + v[4]);
                break;
            }
            case 'Z':
            case 'z':
                path.Close();
                break;
            default:
                ok = false;
        }
        if (!ok) break;
        // Zero after anything but a curve, which stops a later S or T from mirroring a stale
        // control point.
        lastCurve = curve;
    }
    return path;
}

void SvgPath::MoveTo(double x, double y) {
    verbs_.push_back(Verb::Move);
    points_.insert(points_.end(), {float(x), float(y)});
    // The start of the subpath is remembered because closing returns the current point to it. The
    // position stays in double while the stored points are rounded to float, so rounding doesn't
    // build up over relative commands.
    startX_ = x_ = x, startY_ = y_ = y;
}

void SvgPath::LineTo(double x, double y) {
    verbs_.push_back(Verb::Line);
    points_.insert(points_.end(), {float(x), float(y)});
    x_ = x, y_ = y;
}

void SvgPath::CurveTo(double x1, double y1, double x2, double y2, double x, double y) {
    verbs_.push_back(Verb::Curve);
    points_.insert(points_.end(), {float(x1), float(y1), float(x2), float(y2), float(x), float(y)});
    x_ = x, y_ = y;
}

void SvgPath::Close() {
    // A repeated close adds nothing.
    if (verbs_.empty() || verbs_.back() == Verb::Close) return;
    verbs_.push_back(Verb::Close);
    x_ = startX_, y_ = startY_;
}

// Converts an arc given by its ends into a centre, a start angle and a signed sweep, then appends
// it as curves. An arc that ends where it starts adds nothing, and one with a zero radius becomes
// a line.
void SvgPath::ArcTo(double rx, double ry, double rotation, bool large, bool sweep, double x, double y) {
    const double x0 = x_, y0 = y_;
    if (x0 == x && y0 == y) return;
    rx = std::abs(rx), ry = std::abs(ry);
    if (rx == 0 || ry == 0) return LineTo(x, y);

    // From the two ends to the centre and the angles, in the ellipse's own turned frame.
    const double phi = std::fmod(rotation, 360) * kPi / 180, cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    const double hx = (x0 - x) / 2, hy = (y0 - y) / 2;
    const double px = cosPhi * hx + sinPhi * hy, py = -sinPhi * hx + cosPhi * hy;
    const double lambda = px * px / (rx * rx) + py * py / (ry * ry);
    // Radii too small to span the ends grow in proportion until they just do. From (0, 0) to (10,
    // 0) with radii of 2, lambda is 6.25, so both become 5 and the centre falls midway.
    if (lambda > 1) rx *= std::sqrt(lambda), ry *= std::sqrt(lambda);
    const double rxPy = rx * rx * py * py, ryPx = ry * ry * px * px;
    // After that growth the numerator is zero but for rounding, which could make it negative; the
    // clamp keeps the root from becoming NaN.
    const double root = std::sqrt(std::max(0.0, (rx * rx * ry * ry - rxPy - ryPx) / (rxPy + ryPx)));
    // Two ellipses pass through both ends, and the sign picks the centre. From (10, 0) to (0, 10)
    // with radii of 10, a small arc with `sweep` set has root 1 and takes the centre (0, 0); the
    // opposite sign gives (10, 10).
    const double coefficient = large != sweep ? root : -root;
    const double ccx = coefficient * rx * py / ry, ccy = -coefficient * ry * px / rx;
    const double cx = cosPhi * ccx - sinPhi * ccy + (x0 + x) / 2, cy = sinPhi * ccx + cosPhi * ccy + (y0 + y) / 2;

    const double start = std::atan2((py - ccy) / ry, (px - ccx) / rx);
    double delta = std::atan2((-py - ccy) / ry, (-px - ccx) / rx) - start;
    // The difference of two `atan2` results may have the wrong sign for the asked direction; a
    // full turn corrects it. A positive sweep increases the angle.
    if (sweep && delta < 0) delta += 2 * kPi;
    if (!sweep && delta > 0) delta -= 2 * kPi;
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(delta)) return LineTo(x, y);
    AddEllipticalArc(cx, cy, rx, ry, phi, start, delta);
    // The last point lands exactly where the command said.
    points_[points_.size() - 2] = float(x), points_.back() = float(y);
    x_ = x, y_ = y;
}

// Appends curves from the current point, which must already lie at the `start` angle, since no
// move or line is made to it. Angles are in radians, and a negative `sweep` runs backwards.
void SvgPath::AddEllipticalArc(double cx, double cy, double rx, double ry, double rotation, double start,
                               double sweep) {
    // At most a quarter turn per curve, so a full turn takes four. The small subtraction stops a
    // rounding error from adding a fifth, and the minimum of one keeps the division below valid.
    const int segments = std::max(1, int(std::ceil(std::abs(sweep) / (kPi / 2) - 1e-7)));
    // The length of the control handles on a unit circle, about 0.5523 for a quarter turn. It
    // takes the sign of `step`, so the handles also point the right way on a backward arc.
    const double step = sweep / segments, handle = 4.0 / 3 * std::tan(step / 4);
    const double cosR = std::cos(rotation), sinR = std::sin(rotation);
    const auto place = [&](double ux, double uy, double& outX, double& outY) {
        outX = cx + rx * cosR * ux - ry * sinR * uy;
        outY = cy + rx * sinR * ux + ry * cosR * uy;
    };
    double angle = start;
    for (int i = 0; i < segments; ++i) {
        const double cos0 = std::cos(angle), sin0 = std::sin(angle);
        const double cos1 = std::cos(angle + step), sin1 = std::sin(angle + step);
        double x1, y1, x2, y2, x, y;
        place(cos0 - handle * sin0, sin0 + handle * cos0, x1, y1);
        place(cos1 + handle * sin1, sin1 - handle * cos1, x2, y2);
        place(cos1, sin1, x, y);
        CurveTo(x1, y1, x2, y2, x, y);
        angle += step;
    }
}

SvgPath SvgPath::Ellipse(double cx, double cy, double rx, double ry) {
    SvgPath path;
    path.MoveTo(cx + rx, cy);
    path.AddEllipticalArc(cx, cy, rx, ry, 0, 0, 2 * kPi);
    // Overwrites the last computed end with the starting point, so rounding leaves no sliver for
    // the close to bridge.
    path.points_[path.points_.size() - 2] = float(cx + rx), path.points_.back() = float(cy);
    path.Close();
    return path;
}

// Starts after the top left corner and goes right, down, left and up. The radii are used as given:
// beyond half a side, the corners overlap and the edges run backwards.
SvgPath SvgPath::Rectangle(double x, double y, double width, double height, double rx, double ry) {
    SvgPath path;
    if (rx <= 0 || ry <= 0) {
        path.MoveTo(x, y);
        path.LineTo(x + width, y);
        path.LineTo(x + width, y + height);
        path.LineTo(x, y + height);
        path.Close();
        return path;
    }
    const double right = x + width, bottom = y + height;
    path.MoveTo(x + rx, y);
    path.LineTo(right - rx, y);
    // Each corner begins at the angle where the edge before it ended: -90 degrees is the top, as y
    // points down, and the corner ends at the right side.
    path.AddEllipticalArc(right - rx, y + ry, rx, ry, 0, -kPi / 2, kPi / 2);
    path.LineTo(right, bottom - ry);
    path.AddEllipticalArc(right - rx, bottom - ry, rx, ry, 0, 0, kPi / 2);
    path.LineTo(x + rx, bottom);
    path.AddEllipticalArc(x + rx, bottom - ry, rx, ry, 0, kPi / 2, kPi / 2);
    path.LineTo(x, y + ry);
    path.AddEllipticalArc(x + rx, y + ry, rx, ry, 0, kPi, kPi / 2);
    path.Close();
    return path;
}

// The tight box of the outline itself, without any stroke width. A path that is empty or has
// nothing but moves and closes gives no box.
std::optional<SvgPath::Bounds> SvgPath::bounds() const {
    std::optional<Bounds> box;
    const auto add = [&](double x, double y) {
        if (!box) box = Bounds{x, y, x, y};
        box->minX = std::min(box->minX, x), box->maxX = std::max(box->maxX, x);
        box->minY = std::min(box->minY, y), box->maxY = std::max(box->maxY, y);
    };
    // Where a curve's coordinate turns: the roots of its derivative within the curve.
    const auto turns = [](double p0, double p1, double p2, double p3, double out[2]) {
        // Coefficients of the derivative divided by three. For 0, 10, 10, 0 they are a = 0, b =
        // -20 and c = 10, so the turn is at t = 0.5 with the value 7.5, well inside the controls
        // at 10.
        const double a = -p0 + 3 * p1 - 3 * p2 + p3, b = 2 * (p0 - 2 * p1 + p2), c = p1 - p0;
        int found = 0;
        const auto keep = [&](double t) {
            // Ends are left out because the caller adds them anyway. A quadratic has at most two
            // roots, which is what `out` has room for.
            if (t > 0 && t < 1) out[found++] = t;
        };
        // With no square term the equation is linear, and dividing by `a` would fail; if `b`
        // vanishes too, the coordinate never turns.
        if (std::abs(a) < 1e-12) {
            if (std::abs(b) > 1e-12) keep(-c / b);
        } else if (const double discriminant = b * b - 4 * a * c; discriminant >= 0) {
            keep((-b + std::sqrt(discriminant)) / (2 * a));
            keep((-b - std::sqrt(discriminant)) / (2 * a));
        }
        return found;
    };
    const auto at = [](double p0, double p1, double p2, double p3, double t) {
        const double u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    };

    size_t point = 0;
    double x = 0, y = 0, moveX = 0, moveY = 0;
    bool moved = false;  // a move that nothing has been drawn from yet
    for (const Verb verb : verbs_) {
        if (verb == Verb::Move) {
            moveX = x = points_[point], moveY = y = points_[point + 1];
            point += 2;
            moved = true;
            continue;
        }
        if (verb == Verb::Close) {
            x = moveX, y = moveY;
            continue;
        }
        // The start of a subpath counts once something is drawn from it, so a stray trailing move
        // doesn't stretch the box.
        if (moved) add(moveX, moveY), moved = false;
        if (verb == Verb::Line) {
            x = points_[point], y = points_[point + 1];
            point += 2;
            add(x, y);
            continue;
        }
        const float* p = points_.data() + point;
        point += 6;
        double roots[2];
        // `x` and `y` still hold the start of the curve here and must not change until both axes
        // are done. The whole point is added for a turn in either axis, which is harmless as it
        // lies on the curve.
        for (int i = 0, n = turns(x, p[0], p[2], p[4], roots); i < n; ++i)
            add(at(x, p[0], p[2], p[4], roots[i]), at(y, p[1], p[3], p[5], roots[i]));
        for (int i = 0, n = turns(y, p[1], p[3], p[5], roots); i < n; ++i)
            add(at(x, p[0], p[2], p[4], roots[i]), at(y, p[1], p[3], p[5], roots[i]));
        x = p[4], y = p[5];
        add(x, y);
    }
    return box;
}

// Appends to the context's current path without starting a new one, so several outlines can be
// gathered before a fill or clip. The caller clears the path if needed, and the points go through
// the transform in force now.
void SvgPath::Emit(cairo_t* cairo) const {
    size_t point = 0;
    for (const Verb verb : verbs_) {
        // For a final close this points just past the last coordinate, which is fine because that
        // case reads nothing through it.
        const float* p = points_.data() + point;
        switch (verb) {
            case Verb::Move:
                cairo_move_to(cairo, p[0], p[1]);
                point += 2;
                break;
            case Verb::Line:
                cairo_line_to(cairo, p[0], p[1]);
                point += 2;
                break;
            case Verb::Curve:
                cairo_curve_to(cairo, p[0], p[1], p[2], p[3], p[4], p[5]);
                point += 6;
                break;
            case Verb::Close:
                cairo_close_path(cairo);
                break;
        }
    }
}

}  // namespace corvenly
