/*
 * Turns a parsed SVG tree into flat arrays of nodes, paths, dashes and gradients, and paints them
 * with cairo at a given size. The constructor reads the size and the view box; a Builder then
 * makes the nodes and, once the tree stands, follows the references of `use` and clip paths.
 * Render fits the view box to the target, and Draw walks down from the root, handing the inherited
 * style along. Nodes name one another by index, because the arrays grow while they are built.
 * Limits on draws and on references bring drawings that refer to themselves to an end.
 */
#include "engine/ui/SvgDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <unordered_map>

#include "engine/ui/SvgXml.h"

namespace corvenly {
namespace {

/// How many elements one drawing draws at most, `use` by `use`, and how deep references to references go.
constexpr int kMostDraws = 4096;
// The same limit holds for nested `use` elements, the links of a gradient's `href` chain, the hops
// to a clip's outline and the depth of BoundsOf, so a cycle among them comes to an end.
constexpr int kMostReferences = 16;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Tells whether anything but space follows a scanned number. The position is held to the text's
// size, because substr throws beyond it.
bool IsBlankFrom(std::string_view text, size_t at) {
    return Trim(text.substr(std::min(at, text.size()))).empty();
}

// The whole text has to be the number: a trailing space passes, a trailing unit does not.
std::optional<double> ParseNumber(std::string_view text) {
    size_t at = 0;
    const auto value = ScanNumber(text, at);
    return value && IsBlankFrom(text, at) ? value : std::nullopt;
}

// A percentage keeps the number as written, 50 for 50%, because what it is a share of depends on
// the attribute, which the caller knows.
struct Length {
    double value;
    bool percent;
};

/// A length in user units, or a percentage.
std::optional<Length> ParseLength(std::string_view text) {
    text = Trim(text);
    size_t at = 0;
    const auto value = ScanNumber(text, at);
    if (!value) return std::nullopt;
    const std::string_view unit = Trim(text.substr(at));
    // Absolute units count 96 to the inch, so 12pt is 16 units. em and ex are fixed at 16 and 8,
    // whatever the font size, and a unit that is not listed makes the whole length unreadable.
    static constexpr std::pair<std::string_view, double> kUnits[] = {{"", 1},           {"px", 1},  {"pt", 96.0 / 72},
                                                                     {"pc", 16},        {"in", 96}, {"cm", 96 / 2.54},
                                                                     {"mm", 96 / 25.4}, {"em", 16}, {"ex", 8}};
    if (unit == "%") return Length{*value, true};
    for (const auto& [name, scale] : kUnits)
        if (unit == name) return Length{*value * scale, false};
    return std::nullopt;
}

/// A proportion: a number or a percentage, kept between 0 and 1.
std::optional<double> ParseProportion(std::string_view text) {
    const auto length = ParseLength(text);
    if (!length) return std::nullopt;
    // 0.5 and 50% both give 0.5, and 150% is held to 1.
    return std::clamp(length->percent ? length->value / 100 : length->value, 0.0, 1.0);
}

// Packs channels from 0 to 1 with alpha in the top byte, then red, green and blue. Each is limited
// and rounded to the nearest step, so 0.5 becomes 127.5 and then 128.
uint32_t Argb(double r, double g, double b, double a = 1) {
    const auto byte = [](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

std::optional<uint32_t> ParseColor(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('#')) {
        const std::string_view hex = text.substr(1);
        uint32_t digits[8];
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
        for (size_t i = 0; i < hex.size(); ++i) {
            // Setting this bit turns A to F into a to f and leaves the digits 0 to 9 as they are.
            const char c = char(hex[i] | 0x20);
            if (c >= '0' && c <= '9') {
                digits[i] = uint32_t(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                digits[i] = uint32_t(c - 'a' + 10);
            } else {
                return std::nullopt;
            }
        }
        // Alpha starts at full for the forms with three channels.
        uint32_t channel[4] = {0, 0, 0, 255};
        const bool shortForm = hex.size() <= 4;
        // A short digit stands for itself twice, d * 17 being d * 16 + d: #f80 gives 255, 136 and
        // 0, the same as #ff8800.
        for (size_t i = 0; i < (shortForm ? hex.size() : hex.size() / 2); ++i)
            channel[i] = shortForm ? digits[i] * 17 : digits[2 * i] * 16 + digits[2 * i + 1];
        return channel[3] << 24 | channel[0] << 16 | channel[1] << 8 | channel[2];
    }
    if (text.starts_with("rgb(") || text.starts_with("rgba(")) {
        if (!text.ends_with(')')) return std::nullopt;
        std::string_view inside = text.substr(text.find('(') + 1);
        inside.remove_suffix(1);
        double channel[4] = {0, 0, 0, 1};
        size_t at = 0;
        int count = 0;
        for (; count < 4; ++count) {
            const auto value = ScanNumber(inside, at);
            if (!value) break;
            const bool percent = at < inside.size() && inside[at] == '%';
            at += percent;
            // Channels end up as shares of 1: a red of 51 and one of 20% are both 0.2. The fourth,
            // alpha, is a share already and is taken as it stands.
            channel[count] = percent ? *value / 100 : count < 3 ? *value / 255 : *value;
            while (at < inside.size() && (IsSpace(inside[at]) || inside[at] == '/')) ++at;
        }
        // Alpha may be left out, but two channels or a fifth number make the colour unreadable.
        if (count < 3 || !IsBlankFrom(inside, at)) return std::nullopt;
        return Argb(channel[0], channel[1], channel[2], channel[3]);
    }
    static constexpr std::pair<std::string_view, uint32_t> kNamed[] = {
        {"black", 0xFF000000},   {"white", 0xFFFFFFFF},   {"red", 0xFFFF0000},    {"lime", 0xFF00FF00},
        {"blue", 0xFF0000FF},    {"yellow", 0xFFFFFF00},  {"cyan", 0xFF00FFFF},   {"aqua", 0xFF00FFFF},
        {"magenta", 0xFFFF00FF}, {"fuchsia", 0xFFFF00FF}, {"silver", 0xFFC0C0C0}, {"gray", 0xFF808080},
        {"grey", 0xFF808080},    {"maroon", 0xFF800000},  {"olive", 0xFF808000},  {"green", 0xFF008000},
        {"purple", 0xFF800080},  {"teal", 0xFF008080},    {"navy", 0xFF000080},   {"orange", 0xFFFFA500},
        {"transparent", 0}};
    // Names match in any case. Only the text's letters need lowering, since the table is in lower
    // case.
    for (const auto& [name, color] : kNamed)
        if (text.size() == name.size() &&
            std::equal(text.begin(), text.end(), name.begin(), [](char a, char b) { return char(a | 0x20) == b; }))
            return color;
    return std::nullopt;
}

/// The id in `url(#id)`, and what follows it.
std::optional<std::pair<std::string_view, std::string_view>> ParseUrl(std::string_view text) {
    text = Trim(text);
    if (!text.starts_with("url(")) return std::nullopt;
    const size_t close = text.find(')');
    if (close == text.npos) return std::nullopt;
    std::string_view id = Trim(text.substr(4, close - 4));
    if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front())
        id = id.substr(1, id.size() - 2);
    // Only references within the document count. The id goes back without its #, as CollectIds
    // stores ids, along with the rest of the text, which ParsePaint reads as a fallback.
    if (!id.starts_with('#')) return std::nullopt;
    return std::pair{id.substr(1), text.substr(close + 1)};
}

// Combines a list of transform functions into one matrix. Empty text gives the identity. One
// unknown function or a wrong count of numbers refuses the whole list, and ReadCommon then sets no
// transform at all.
std::optional<cairo_matrix_t> ParseTransform(std::string_view text) {
    cairo_matrix_t matrix;
    cairo_matrix_init_identity(&matrix);
    size_t at = 0;
    for (;;) {
        while (at < text.size() && (IsSpace(text[at]) || text[at] == ',')) ++at;
        if (at >= text.size()) return matrix;
        const size_t open = text.find('(', at);
        if (open == text.npos) return std::nullopt;
        const std::string_view name = Trim(text.substr(at, open - at));
        at = open + 1;
        double v[6];
        int count = 0;
        // Six is the most that any of the functions takes. A seventh number stays in the text and
        // fails the test for the closing bracket below.
        for (; count < 6; ++count) {
            const auto value = ScanNumber(text, at);
            if (!value) break;
            v[count] = *value;
        }
        while (at < text.size() && IsSpace(text[at])) ++at;
        if (at >= text.size() || text[at] != ')') return std::nullopt;
        ++at;

        constexpr double kRadians = std::numbers::pi / 180;
        cairo_matrix_t step;
        if (name == "matrix" && count == 6) {
            cairo_matrix_init(&step, v[0], v[1], v[2], v[3], v[4], v[5]);
        } else if (name == "translate" && (count == 1 || count == 2)) {
            // The second number may be missing: a lone translate moves across only, while a lone
            // scale, below, applies both ways.
            cairo_matrix_init_translate(&step, v[0], count == 2 ? v[1] : 0);
        } else if (name == "scale" && (count == 1 || count == 2)) {
            cairo_matrix_init_scale(&step, v[0], count == 2 ? v[1] : v[0]);
        } else if (name == "rotate" && (count == 1 || count == 3)) {
            cairo_matrix_init_rotate(&step, v[0] * kRadians);
            // With a centre, a point is first moved so that the centre is at the origin, then
            // turned, then moved back. cairo_matrix_multiply applies its first matrix first, and
            // cairo_matrix_translate puts its shift ahead of what is there. So rotate(90 10 0)
            // leaves the point 10, 0 in place.
            if (count == 3) {
                cairo_matrix_t around;
                cairo_matrix_init_translate(&around, v[1], v[2]);
                cairo_matrix_multiply(&step, &step, &around);
                cairo_matrix_translate(&step, -v[1], -v[2]);
            }
        } else if (name == "skewX" && count == 1) {
            // The third argument adds a share of y to x: skewX(45) moves a point across by its own
            // y, the tangent being 1.
            cairo_matrix_init(&step, 1, 0, std::tan(v[0] * kRadians), 1, 0, 0);
        } else if (name == "skewY" && count == 1) {
            cairo_matrix_init(&step, 1, std::tan(v[0] * kRadians), 0, 1, 0, 0);
        } else {
            return std::nullopt;
        }
        // Each step applies inside those before it.
        cairo_matrix_multiply(&matrix, &step, &matrix);
    }
}

// cairo_matrix_invert works in place, so a copy is tried. A matrix without an inverse, such as
// that of scale(0), would put a cairo context into an error state when applied, so the drawing
// code asks here first.
bool Invertible(const cairo_matrix_t& matrix) {
    cairo_matrix_t copy = matrix;
    return cairo_matrix_invert(&copy) == CAIRO_STATUS_SUCCESS;
}

// The colour's own alpha and the opacity multiply: an alpha of 0x80 at an opacity of 0.5 paints at
// about 0.25.
void SetColor(cairo_t* cairo, uint32_t argb, double opacity) {
    cairo_set_source_rgba(cairo, (argb >> 16 & 0xFF) / 255.0, (argb >> 8 & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                          (argb >> 24) / 255.0 * opacity);
}

bool IsShape(std::string_view name) {
    return name == "path" || name == "rect" || name == "circle" || name == "ellipse" || name == "line" ||
           name == "polyline" || name == "polygon";
}

// A `symbol` counts as a container so that a `use` can get a node for it; as an ordinary child,
// Element passes over it.
bool IsContainer(std::string_view name) {
    return name == "g" || name == "a" || name == "svg" || name == "symbol";
}

}  // namespace

/// Turns the elements into nodes. References are followed once the tree is built, from a list rather than by recursion,
/// so that a long chain of them cannot run out of stack.
class SvgDrawing::Builder {
public:
    // Ids are gathered from the whole tree before any node is made, so a reference may point
    // forwards, or to an element that has no node of its own, such as a gradient.
    Builder(SvgDrawing& drawing, const XmlElement& root) : drawing_(drawing) { CollectIds(root, 0); }

    // Has to come before Element, because percentages are turned into units while nodes are built.
    // Without it they are of 100 by 100.
    void SetViewport(double width, double height) { viewport_ = {width, height}; }

    /// The node of a drawn element; -1 for one that draws nothing of itself.
    int32_t Element(const XmlElement& element, bool root = false) {
        const std::string_view name = element.name;
        if (!root && !IsShape(name) && !IsContainer(name) && name != "use") return -1;
        // An element has one node, however many references reach it. It is registered before its
        // children are read, so meeting it again gives the same index.
        if (const auto found = nodes_.find(&element); found != nodes_.end()) return found->second;
        const auto index = int32_t(drawing_.nodes_.size());
        nodes_[&element] = index;
        drawing_.nodes_.emplace_back();
        ReadCommon(index, element);

        if (IsShape(name)) {
            // The reference is taken only now, because adding nodes can move the array; nothing in
            // this branch adds another.
            Node& node = drawing_.nodes_[size_t(index)];
            node.kind = Node::Kind::Shape;
            // A shape without an outline, such as a rectangle of no width, keeps its node but gets
            // no path.
            if (auto path = Geometry(element); path && !path->empty()) {
                node.path = int32_t(drawing_.paths_.size());
                drawing_.paths_.push_back(std::move(*path));
            }
        } else if (name == "use") {
            Node& node = drawing_.nodes_[size_t(index)];
            node.kind = Node::Kind::Use;
            const double x = LengthAttribute(element, "x", 0), y = LengthAttribute(element, "y", 1);
            if (x != 0 || y != 0) {
                if (!node.transformed) cairo_matrix_init_identity(&node.transform);
                cairo_matrix_t shift;
                cairo_matrix_init_translate(&shift, x, y);
                // The shift comes first and the element's own transform after it: with scale(2)
                // and an `x` of 10, the target moves by 20.
                cairo_matrix_multiply(&node.transform, &shift, &node.transform);
                node.transformed = true;
            }
            // Only noted here. The target may hold further `use` elements or be an ancestor of
            // this one, and FollowReferences gets to it once the tree is built.
            if (const XmlElement* target = Reference(element)) pendingUses_.emplace_back(index, target);
        } else {
            if (name == "svg" && !root) Shift(index, element);
            for (const XmlElement& child : element.children) {
                if (child.name == "symbol") continue;  // drawn only where a `use` names it
                const int32_t node = Element(child);
                // The parent is looked up again by its index, since building the child may have
                // moved the nodes.
                if (node >= 0) drawing_.nodes_[size_t(index)].children.push_back(node);
            }
        }
        return index;
    }

    /// Follows the references that the nodes built so far make, and those that their targets make in turn.
    void FollowReferences() {
        // A target can add entries to either list, so both have to be empty. That point comes,
        // because entries are added only when an element gets its node, and an element gets one
        // node at most.
        while (!pendingUses_.empty() || !pendingClips_.empty()) {
            if (!pendingUses_.empty()) {
                const auto [index, target] = pendingUses_.back();
                pendingUses_.pop_back();
                // The target is built before this node is looked up, since building can move the
                // array. A target that is not drawn gives -1, at which Draw stops.
                const int32_t node = Element(*target);
                drawing_.nodes_[size_t(index)].target = node;
                continue;
            }
            const auto [index, target] = pendingClips_.back();
            pendingClips_.pop_back();
            // The right side of an assignment is evaluated first, so the node is looked up after
            // Clip has added its own.
            drawing_.nodes_[size_t(index)].clip = Clip(*target);
        }
    }

private:
    void CollectIds(const XmlElement& element, int depth) {
        // When an id occurs twice, the first element in document order keeps it.
        if (const std::string* id = element.Find("id")) ids_.try_emplace(*id, &element);
        if (depth < kMostXmlDepth)
            for (const XmlElement& child : element.children) CollectIds(child, depth + 1);
    }

    const XmlElement* Find(std::string_view id) const {
        const auto found = ids_.find(id);
        return found == ids_.end() ? nullptr : found->second;
    }

    /// The element that `href` or `xlink:href` names.
    const XmlElement* Reference(const XmlElement& element) const {
        // If both attributes are there, `href` is the one followed, even when it leads nowhere.
        const std::string* href = element.Find("href");
        if (!href) href = element.Find("xlink:href");
        if (!href) return nullptr;
        const std::string_view id = Trim(*href);
        return id.starts_with('#') ? Find(id.substr(1)) : nullptr;
    }

    double Percent(double value, int axis) const {
        // A length along neither axis, such as a radius or a stroke width, is a share of the
        // diagonal over the square root of 2. In a viewport of 300 by 400 that is 500 / 1.414 =
        // 353.6, so 10% is 35.4.
        const double base = axis == 0   ? viewport_[0]
                            : axis == 1 ? viewport_[1]
                                        : std::hypot(viewport_[0], viewport_[1]) / std::numbers::sqrt2;
        return value / 100 * base;
    }

    /// An attribute's length in user units, `axis` 0 across, 1 down and 2 for neither; `fallback` when it has none.
    double LengthAttribute(const XmlElement& element, std::string_view name, int axis, double fallback = 0) const {
        const std::string* text = element.Find(name);
        const auto length = text ? ParseLength(*text) : std::nullopt;
        // An unreadable length counts as a missing one.
        if (!length) return fallback;
        return length->percent ? Percent(length->value, axis) : length->value;
    }

    // The outline of a shape in its own units. A box or an ellipse without a positive size gives
    // none, and a path without data gives an empty one; Element stores neither.
    std::optional<SvgPath> Geometry(const XmlElement& element) const {
        const std::string_view name = element.name;
        const auto length = [&](std::string_view attribute, int axis) {
            return LengthAttribute(element, attribute, axis);
        };
        if (name == "path") {
            const std::string* data = element.Find("d");
            return data ? SvgPath::FromData(*data) : SvgPath();
        }
        if (name == "rect") {
            const double width = length("width", 0), height = length("height", 1);
            if (!(width > 0 && height > 0)) return std::nullopt;
            // -1 stands for a radius that is not given, which then takes the value of the other.
            // With neither given both are still -1 and become 0. Each is held to half its side, so
            // an `rx` of 30 on a width of 40 becomes 20.
            double rx = LengthAttribute(element, "rx", 0, -1), ry = LengthAttribute(element, "ry", 1, -1);
            if (rx < 0) rx = ry;
            if (ry < 0) ry = rx;
            rx = std::min(std::max(rx, 0.0), width / 2), ry = std::min(std::max(ry, 0.0), height / 2);
            return SvgPath::Rectangle(length("x", 0), length("y", 1), width, height, rx, ry);
        }
        if (name == "circle" || name == "ellipse") {
            const bool circle = name == "circle";
            const double rx = circle ? length("r", 2) : length("rx", 0), ry = circle ? rx : length("ry", 1);
            if (!(rx > 0 && ry > 0)) return std::nullopt;
            return SvgPath::Ellipse(length("cx", 0), length("cy", 1), rx, ry);
        }
        SvgPath path;
        if (name == "line") {
            path.MoveTo(length("x1", 0), length("y1", 1));
            path.LineTo(length("x2", 0), length("y2", 1));
            return path;
        }
        // A polyline or a polygon.
        const std::string* points = element.Find("points");
        if (!points) return std::nullopt;
        size_t at = 0;
        for (bool first = true;; first = false) {
            const size_t before = at;
            // Points are read in pairs, and a last number without a partner is dropped: 0,0 10,0 5
            // gives two points.
            const auto x = ScanNumber(*points, at), y = x ? ScanNumber(*points, at) : std::nullopt;
            if (!y) {
                at = before;
                break;
            }
            first ? path.MoveTo(*x, *y) : path.LineTo(*x, *y);
        }
        if (name == "polygon") path.Close();
        return path;
    }

    /// A nested `svg` is placed at its `x` and `y`.
    void Shift(int32_t index, const XmlElement& element) {
        const double x = LengthAttribute(element, "x", 0), y = LengthAttribute(element, "y", 1);
        if (x == 0 && y == 0) return;
        Node& node = drawing_.nodes_[size_t(index)];
        if (!node.transformed) cairo_matrix_init_identity(&node.transform);
        node.transformed = true;
        // cairo_matrix_translate puts the shift before the transform, the same order that a `use`
        // gets for its position.
        cairo_matrix_translate(&node.transform, x, y);
    }

    /// The transform, the presentation attributes and the `style` attribute, which wins over them.
    void ReadCommon(int32_t index, const XmlElement& element) {
        if (const std::string* transform = element.Find("transform")) {
            if (const auto matrix = ParseTransform(*transform)) {
                Node& node = drawing_.nodes_[size_t(index)];
                node.transform = *matrix;
                node.transformed = true;
            }
        }
        for (const auto& [name, value] : element.attributes) Declare(index, name, value);
        if (const std::string* style = element.Find("style")) {
            std::string_view rest = *style;
            while (!rest.empty()) {
                const size_t end = std::min(rest.find(';'), rest.size());
                const std::string_view declaration = rest.substr(0, end);
                // The extra 1 skips the semicolon; the limit covers a last declaration that has
                // none.
                rest.remove_prefix(std::min(end + 1, rest.size()));
                const size_t colon = declaration.find(':');
                if (colon == declaration.npos) continue;
                std::string_view value = Trim(declaration.substr(colon + 1));
                // The mark is cut off by its 10 characters, so that the value can be read, and
                // gives the declaration no precedence.
                if (value.ends_with("!important")) value = Trim(value.substr(0, value.size() - 10));
                Declare(index, Trim(declaration.substr(0, colon)), value);
            }
        }
    }

    // An empty result means unreadable text, which leaves the property undeclared so that the
    // parent's paint can show. A default Paint means that nothing is painted.
    std::optional<Paint> ParsePaint(std::string_view text) {
        text = Trim(text);
        if (text == "none") return Paint{};
        if (text == "currentColor" || text == "currentcolor") return Paint{Paint::Kind::CurrentColor};
        if (const auto url = ParseUrl(text)) {
            const XmlElement* target = Find(url->first);
            // A gradient is built at once rather than put on a list: its references are followed
            // by a loop, and it adds no nodes.
            const int32_t gradient = target ? Gradient(*target) : -1;
            if (gradient >= 0) return Paint{Paint::Kind::Gradient, gradient};
            // What to paint when the reference leads nowhere: what follows it, else nothing.
            const auto fallback = Trim(url->second);
            // A fallback that is another url is not followed, so the call below goes one level
            // deep at most.
            if (fallback.empty() || fallback.starts_with("url")) return Paint{};
            return ParsePaint(fallback);
        }
        if (const auto color = ParseColor(text)) return Paint{Paint::Kind::Color, -1, *color};
        return std::nullopt;
    }

    // Reads one property into a node. Inherited ones go into its style and are marked in
    // `declared`, by which Inherit tells them from defaults; opacity, display and the clip path
    // belong to the node itself. Names that are not known here are ignored, which ReadCommon
    // relies on, as it passes in geometry attributes and ids too.
    void Declare(int32_t index, std::string_view name, std::string_view value) {
        value = Trim(value);
        if (value == "inherit") return;
        // These references stay good to the end of the method: a paint may add gradients, but
        // nothing called from here adds a node.
        Node& node = drawing_.nodes_[size_t(index)];
        Style& style = node.style;
        const auto set = [&](Property property, bool valid) {
            if (valid) node.declared |= property;
        };
        // Stores a value that could be read and reports whether there was one; otherwise `out` is
        // left alone.
        const auto ifValid = [](auto parsed, auto& out) {
            if (parsed) out = std::remove_reference_t<decltype(out)>(*parsed);
            return parsed.has_value();
        };
        if (name == "fill" || name == "stroke") {
            const auto paint = ParsePaint(value);
            if (paint) (name == "fill" ? style.fill : style.stroke) = *paint;
            set(name == "fill" ? kFill : kStroke, paint.has_value());
        } else if (name == "stroke-width") {
            const auto length = ParseLength(value);
            // A negative width is not taken, so the one from the parent can stay in force.
            if (length && length->value >= 0) {
                style.strokeWidth = float(length->percent ? Percent(length->value, 2) : length->value);
                set(kStrokeWidth, true);
            }
        } else if (name == "fill-opacity") {
            set(kFillOpacity, ifValid(ParseProportion(value), style.fillOpacity));
        } else if (name == "stroke-opacity") {
            set(kStrokeOpacity, ifValid(ParseProportion(value), style.strokeOpacity));
        } else if (name == "opacity") {
            ifValid(ParseProportion(value), node.opacity);
        } else if (name == "stroke-miterlimit") {
            const auto limit = ParseNumber(value);
            set(kMiterLimit, limit && *limit >= 1 && ifValid(limit, style.miterLimit));
        } else if (name == "stroke-dashoffset") {
            const auto length = ParseLength(value);
            if (length) style.dashOffset = float(length->percent ? Percent(length->value, 2) : length->value);
            set(kDashOffset, length.has_value());
        } else if (name == "stroke-dasharray") {
            DashArray(node, value);
        } else if (name == "color") {
            set(kColor, ifValid(ParseColor(value), style.color));
        } else if (name == "stroke-linejoin") {
            const bool known = value == "miter" || value == "miter-clip" || value == "round" || value == "bevel";
            style.join = value == "round"   ? CAIRO_LINE_JOIN_ROUND
                         : value == "bevel" ? CAIRO_LINE_JOIN_BEVEL
                                            : CAIRO_LINE_JOIN_MITER;
            set(kJoin, known);
        } else if (name == "stroke-linecap") {
            const bool known = value == "butt" || value == "round" || value == "square";
            style.cap = value == "round"    ? CAIRO_LINE_CAP_ROUND
                        : value == "square" ? CAIRO_LINE_CAP_SQUARE
                                            : CAIRO_LINE_CAP_BUTT;
            set(kCap, known);
        } else if (name == "fill-rule" || name == "clip-rule") {
            const bool known = value == "nonzero" || value == "evenodd";
            const cairo_fill_rule_t rule = value == "evenodd" ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
            (name == "fill-rule" ? style.fillRule : style.clipRule) = rule;
            set(name == "fill-rule" ? kFillRule : kClipRule, known);
        } else if (name == "visibility") {
            style.visible = value == "visible";
            set(kVisible, value == "visible" || value == "hidden" || value == "collapse");
        } else if (name == "display") {
            // This hides everything below the node, since Drawable stops there. `visibility` is
            // inherited instead, so a child of a hidden parent can turn itself visible again.
            node.shown = value != "none";
        } else if (name == "clip-path") {
            const auto url = ParseUrl(value);
            const XmlElement* target = url ? Find(url->first) : nullptr;
            // The clip path is only noted, because building it here would add nodes while `node`
            // and `style` refer into the array. A reference to any other kind of element is
            // ignored.
            if (target && target->name == "clipPath") pendingClips_.emplace_back(index, target);
        }
    }

    void DashArray(Node& node, std::string_view value) {
        node.declared |= kDash;
        // -1 means a solid line. It is set and declared before anything is read, so `none`, a
        // negative or unreadable entry and a sum of zero all end in a solid line that also
        // replaces a parent's dashes.
        node.style.dash = -1;
        if (value == "none") return;
        std::vector<double> dashes;
        for (size_t at = 0;;) {
            while (at < value.size() && (IsSpace(value[at]) || value[at] == ',')) ++at;
            if (at >= value.size()) break;
            const size_t end = std::min(value.find_first_of(" \t\r\n,", at), value.size());
            const auto length = ParseLength(value.substr(at, end - at));
            if (!length || length->value < 0) return;
            dashes.push_back(length->percent ? Percent(length->value, 2) : length->value);
            at = end;
        }
        double total = 0;
        for (const double dash : dashes) total += dash;
        // cairo goes into an error state on a dash pattern whose lengths are all zero, so such a
        // list is dropped.
        if (!(total > 0)) return;
        if (dashes.size() % 2) dashes.insert(dashes.end(), dashes.begin(), dashes.end());
        node.style.dash = int32_t(drawing_.dashes_.size());
        drawing_.dashes_.push_back(std::move(dashes));
    }

    /// A gradient, with what it takes through `href` from the gradients that it names; -1 for no gradient.
    int32_t Gradient(const XmlElement& element) {
        const bool radial = element.name == "radialGradient";
        if (!radial && element.name != "linearGradient") return -1;
        // Shapes that name the same gradient share one entry.
        if (const auto found = gradients_.find(&element); found != gradients_.end()) return found->second;

        // The chain starts at this element and follows `href` until a link leads nowhere, is no
        // gradient, was met before or is the sixteenth. What this element lacks is then looked for
        // along the chain, nearest link first.
        std::vector<const XmlElement*> chain{&element};
        while (chain.size() < size_t(kMostReferences)) {
            const XmlElement* next = Reference(*chain.back());
            if (!next || (next->name != "linearGradient" && next->name != "radialGradient") ||
                std::ranges::find(chain, next) != chain.end())
                break;
            chain.push_back(next);
        }
        // Coordinates are asked for with `ownKind`, so a radial gradient takes them from radial
        // links alone, while units, spread and transform may come from a link of either kind.
        const auto attribute = [&](std::string_view name, bool ownKind) -> const std::string* {
            for (const XmlElement* link : chain)
                if (!ownKind || (link->name == "radialGradient") == radial)
                    if (const std::string* value = link->Find(name)) return value;
            return nullptr;
        };

        SvgDrawing::Gradient gradient;
        gradient.radial = radial;
        const std::string* units = attribute("gradientUnits", false);
        gradient.userSpace = units && Trim(*units) == "userSpaceOnUse";
        const std::string* spread = attribute("spreadMethod", false);
        if (spread) {
            const std::string_view method = Trim(*spread);
            gradient.spread = method == "reflect"  ? CAIRO_EXTEND_REFLECT
                              : method == "repeat" ? CAIRO_EXTEND_REPEAT
                                                   : CAIRO_EXTEND_PAD;
        }
        const std::string* transform = attribute("gradientTransform", false);
        const auto matrix = transform ? ParseTransform(*transform) : std::nullopt;
        if (matrix) {
            gradient.transform = *matrix;
        } else {
            cairo_matrix_init_identity(&gradient.transform);
        }
        // A coordinate: a fraction of the box, or user units, as the gradient's units say.
        const auto coordinate = [&](std::string_view name, int axis, double fallback) {
            // On the box, 0.5 and 50% mean the same. In user space 50% is half the viewport, but
            // 0.5 is half a unit. A fallback is a fraction, so there it is turned into a
            // percentage first: 0.5 becomes 50% of the viewport.
            const std::string* text = attribute(name, true);
            const auto length = text ? ParseLength(*text) : std::nullopt;
            if (!length) return gradient.userSpace ? Percent(fallback * 100, axis) : fallback;
            if (!length->percent) return length->value;
            return gradient.userSpace ? Percent(length->value, axis) : length->value / 100;
        };
        if (radial) {
            gradient.cx = coordinate("cx", 0, 0.5), gradient.cy = coordinate("cy", 1, 0.5);
            gradient.r = coordinate("r", 2, 0.5);
            // A focus that is not given lies at the centre, so `cx` and `cy` have to be known
            // before this.
            gradient.fx = attribute("fx", true) ? coordinate("fx", 0, 0.5) : gradient.cx;
            gradient.fy = attribute("fy", true) ? coordinate("fy", 1, 0.5) : gradient.cy;
            gradient.fr = coordinate("fr", 2, 0);
        } else {
            // With no coordinates at all the gradient runs from left to right, from 0 to 1 across
            // and flat in height.
            gradient.x1 = coordinate("x1", 0, 0), gradient.y1 = coordinate("y1", 1, 0);
            gradient.x2 = coordinate("x2", 0, 1), gradient.y2 = coordinate("y2", 1, 0);
        }

        // Stops are taken as a set from the first link that has any; those of different links are
        // not mixed.
        for (const XmlElement* link : chain) {
            for (const XmlElement& child : link->children) {
                if (child.name != "stop") continue;
                double offset = 0, opacity = 1;
                uint32_t color = 0xFF000000;
                // An unreadable value leaves what was there before, at first offset 0 and opaque
                // black. The attributes are read before the `style`, so the latter wins.
                const auto read = [&](std::string_view name, std::string_view value) {
                    if (name == "offset") {
                        offset = ParseProportion(value).value_or(offset);
                    } else if (name == "stop-color") {
                        color = ParseColor(value).value_or(color);
                    } else if (name == "stop-opacity") {
                        opacity = ParseProportion(value).value_or(opacity);
                    }
                };
                for (const auto& [name, value] : child.attributes) read(name, value);
                if (const std::string* style = child.Find("style")) {
                    std::string_view rest = *style;
                    while (!rest.empty()) {
                        const size_t end = std::min(rest.find(';'), rest.size());
                        const std::string_view declaration = rest.substr(0, end);
                        rest.remove_prefix(std::min(end + 1, rest.size()));
                        if (const size_t colon = declaration.find(':'); colon != declaration.npos)
                            read(Trim(declaration.substr(0, colon)), Trim(declaration.substr(colon + 1)));
                    }
                }
                // Each offset is at least the one before it. The opacity is kept to a 255th, rounded from single
                // precision, as the sprites' soft gradients were tuned to.
                if (!gradient.stops.empty()) offset = std::max(offset, gradient.stops.back().offset);
                // The colour's alpha is folded into the stop's opacity, and SetSource reads the
                // opacity alone: an alpha of 128 at an opacity of 0.5 is stored as 64 / 255.
                gradient.stops.push_back(
                    {offset, color, float(std::round((color >> 24) * double(float(opacity))) / 255)});
            }
            if (!gradient.stops.empty()) break;
        }

        // A gradient without stops is stored too; SetSource then paints nothing for it, as with
        // `none`.
        const auto index = int32_t(drawing_.gradients_.size());
        gradients_[&element] = index;
        drawing_.gradients_.push_back(std::move(gradient));
        return index;
    }

    /// A clip path's node: its outlines as children.
    int32_t Clip(const XmlElement& element) {
        // Clip paths share the map of the drawn elements, so one that many nodes name is built
        // once.
        if (const auto found = nodes_.find(&element); found != nodes_.end()) return found->second;
        const auto index = int32_t(drawing_.nodes_.size());
        nodes_[&element] = index;
        drawing_.nodes_.emplace_back();
        ReadCommon(index, element);
        Node& node = drawing_.nodes_[size_t(index)];
        node.kind = Node::Kind::Clip;
        node.clip = -1;  // a clip path of the clip path is not followed
        const std::string* units = element.Find("clipPathUnits");
        node.clipOverBox = units && Trim(*units) == "objectBoundingBox";
        for (const XmlElement& child : element.children) {
            // Other children, groups among them, are no outlines and are left out.
            if (!IsShape(child.name) && child.name != "use") continue;
            const int32_t outline = Element(child);
            if (outline >= 0) drawing_.nodes_[size_t(index)].children.push_back(outline);
        }
        return index;
    }

    SvgDrawing& drawing_;
    // The keys are views of the tree's own strings, and the maps below tell elements apart by
    // address, so the tree has to stay in place and unchanged while the builder lives.
    std::unordered_map<std::string_view, const XmlElement*> ids_;
    std::unordered_map<const XmlElement*, int32_t> nodes_, gradients_;
    std::vector<std::pair<int32_t, const XmlElement*>> pendingUses_, pendingClips_;
    std::array<double, 2> viewport_{100, 100};
};

// What one call of Render carries through the nodes. `draws` counts the visits that Drawable is
// asked about, those of AddInk included, so measuring uses up the same allowance as drawing.
struct SvgDrawing::Frame {
    cairo_t* cairo;
    int draws = 0;
    int references = 0;  ///< how many uses lead to the node being drawn
};

SvgDrawing::SvgDrawing(const XmlElement& svg) {
    // 0 means no usable size; a percentage, an unreadable text and a value of zero or less all
    // give it.
    const auto absolute = [&](std::string_view name) {
        const std::string* text = svg.Find(name);
        const auto length = text ? ParseLength(*text) : std::nullopt;
        return length && !length->percent && length->value > 0 ? length->value : 0.0;
    };
    if (const std::string* box = svg.Find("viewBox")) {
        size_t at = 0;
        double numbers[4];
        int count = 0;
        for (; count < 4; ++count) {
            const auto value = ScanNumber(*box, at);
            if (!value) break;
            numbers[count] = *value;
        }
        // The view box needs four numbers, a positive size and nothing after them; otherwise it is
        // treated as absent.
        if (count == 4 && numbers[2] > 0 && numbers[3] > 0 && IsBlankFrom(*box, at)) {
            std::copy_n(numbers, 4, viewBox_);
            hasViewBox_ = true;
        }
    }
    width_ = absolute("width"), height_ = absolute("height");
    // Width and height count as a pair: when either is unusable, both come from the view box, and
    // are 0 without one.
    if (!(width_ > 0 && height_ > 0)) {
        width_ = hasViewBox_ ? viewBox_[2] : 0;
        height_ = hasViewBox_ ? viewBox_[3] : 0;
    }
    if (const std::string* aspect = svg.Find("preserveAspectRatio")) {
        const std::string_view text = Trim(*aspect);
        const std::string_view align = text.substr(0, text.find(' '));
        if (align == "none") {
            // NaN marks that the picture is stretched to the target; Render tests for it before it
            // uses the alignment.
            alignX_ = alignY_ = NAN;
        } else if (align.size() == 8 && align[0] == 'x' && align[4] == 'Y') {
            const auto place = [](std::string_view word) { return word == "Min" ? 0.0f : word == "Max" ? 1.0f : 0.5f; };
            alignX_ = place(align.substr(1, 3)), alignY_ = place(align.substr(5, 3));
        }
        slice_ = text.ends_with("slice");
    }

    Builder builder(*this, svg);
    // What percentages are of: the view box, else the size, else a hundred pixels.
    if (hasViewBox_) {
        builder.SetViewport(viewBox_[2], viewBox_[3]);
    } else if (width_ > 0 && height_ > 0) {
        builder.SetViewport(width_, height_);
    }
    // The root is built first and so gets index 0, where Render begins. References are followed
    // after it, when the elements of the tree have their nodes.
    builder.Element(svg, true);
    builder.FollowReferences();
}

void SvgDrawing::Render(cairo_t* cairo, double width, double height) const {
    if (nodes_.empty() || !(width > 0 && height > 0)) return;
    cairo_save(cairo);
    if (hasViewBox_) {
        double scaleX = width / viewBox_[2], scaleY = height / viewBox_[3];
        double shiftX = 0, shiftY = 0;
        if (!std::isnan(alignX_)) {
            // The larger scale covers the target and the smaller one fits inside it. A view box of
            // 100 by 50 in 200 by 200 has scales 2 and 4; fitting takes 2, which leaves 100 of the
            // height, and the middle alignment shifts by 50.
            scaleX = scaleY = slice_ ? std::max(scaleX, scaleY) : std::min(scaleX, scaleY);
            shiftX = (width - viewBox_[2] * scaleX) * alignX_, shiftY = (height - viewBox_[3] * scaleY) * alignY_;
        }
        // cairo applies the last of these to a point first: the view box's corner goes to the
        // origin, is scaled there and is then shifted into place.
        cairo_translate(cairo, shiftX, shiftY);
        cairo_scale(cairo, scaleX, scaleY);
        cairo_translate(cairo, -viewBox_[0], -viewBox_[1]);
    }
    Frame frame{cairo};
    Draw(frame, 0, Style{});
    cairo_restore(cairo);
}

// Overwrites in `style` the properties that the node declares and leaves the rest as the parent
// had them. A new inherited property needs a flag, a branch in Declare and a line here; without
// the line, what was declared would have no effect.
void SvgDrawing::Inherit(uint16_t declared, const Style& own, Style& style) {
    if (declared == 0) return;
    const auto take = [&](Property property, auto member) {
        if (declared & property) style.*member = own.*member;
    };
    take(kFill, &Style::fill);
    take(kStroke, &Style::stroke);
    take(kStrokeWidth, &Style::strokeWidth);
    take(kFillOpacity, &Style::fillOpacity);
    take(kStrokeOpacity, &Style::strokeOpacity);
    take(kMiterLimit, &Style::miterLimit);
    take(kDashOffset, &Style::dashOffset);
    take(kColor, &Style::color);
    take(kDash, &Style::dash);
    take(kJoin, &Style::join);
    take(kCap, &Style::cap);
    take(kFillRule, &Style::fillRule);
    take(kClipRule, &Style::clipRule);
    take(kVisible, &Style::visible);
}

const SvgDrawing::Node* SvgDrawing::Drawable(Frame& frame, int32_t index, const Style& inherited, Style& style) const {
    // Visits that draw nothing count too. The limit is needed because uses multiply: twelve levels
    // that each use the next one twice reach the last one 4096 times.
    if (index < 0 || ++frame.draws > kMostDraws) return nullptr;
    const Node& node = nodes_[size_t(index)];
    // Null drops the node with all below it. Clip paths are refused here, since their outlines are
    // reached through ForEachOutline instead.
    if (!node.shown || node.opacity <= 0 || node.kind == Node::Kind::Clip) return nullptr;
    if (node.transformed && !Invertible(node.transform)) return nullptr;
    // Set only for a node that is drawn; callers have to test the result before they read the
    // style.
    style = inherited;
    Inherit(node.declared, node.style, style);
    return &node;
}

// Draws one node and what is below it. The steps build on one another: the ink is measured, then
// the transform is applied, then the clip, then the node is painted. The groups are closed in the
// reverse order of opening, opacity before mask, and the restore at the end drops the transform
// and the clips.
void SvgDrawing::Draw(Frame& frame, int32_t index, const Style& inherited) const {
    Style style;
    const Node* drawable = Drawable(frame, index, inherited, style);
    if (!drawable) return;
    const Node& node = *drawable;

    cairo_t* cairo = frame.cairo;
    cairo_save(cairo);
    // Opacity is that of what the node draws as a whole: it is drawn apart, then laid down at that opacity.
    const bool group = node.opacity < 1;
    if (group) {
        // A group is drawn apart over the least rectangle of whole texels that holds what it paints.
        double box[4] = {INFINITY, INFINITY, -INFINITY, -INFINITY};
        // Measured before the node's transform is applied, because AddInk applies it itself.
        AddInk(frame, index, inherited, box);
        cairo_matrix_t user;
        cairo_get_matrix(cairo, &user);
        // The box is in device units, so the rectangle is laid under the identity matrix. The
        // user's matrix is put back afterwards, and the clip stays where it was set.
        cairo_identity_matrix(cairo);
        cairo_new_path(cairo);
        // When the node has no ink the box is still inside out, so no rectangle is added, and
        // clipping to an empty path lets nothing through.
        if (box[0] <= box[2] && box[1] <= box[3]) {
            // One texel is added on each side of the rounded box: 3.4 to 7.2 becomes 2 to 9.
            const double left = std::floor(box[0]) - 1, top = std::floor(box[1]) - 1;
            cairo_rectangle(cairo, left, top, std::ceil(box[2]) + 1 - left, std::ceil(box[3]) + 1 - top);
        }
        cairo_clip(cairo);
        cairo_set_matrix(cairo, &user);
    }
    if (node.transformed) cairo_transform(cairo, &node.transform);

    // A clip path of one outline clips; one of several is drawn as a mask over what the node draws.
    const bool masked = node.clip >= 0 && nodes_[size_t(node.clip)].children.size() > 1;
    if (masked) {
        // What the node draws is collected in a group of its own, to be laid down through the mask
        // near the end.
        cairo_push_group(cairo);
    } else if (node.clip >= 0) {
        cairo_new_path(cairo);
        // cairo stores a path in device units as it is added, so the outline stays right although
        // ForEachOutline puts the matrix back. If it adds nothing, the empty path clips the node
        // away.
        ForEachOutline(frame, index, [&](cairo_fill_rule_t rule) { cairo_set_fill_rule(cairo, rule); });
        cairo_clip(cairo);
    }
    if (group) cairo_push_group(cairo);

    switch (node.kind) {
        case Node::Kind::Group:
            for (const int32_t child : node.children) Draw(frame, child, style);
            break;
        case Node::Kind::Use:
            // Counted up before the nested draw and down after it, so this is the depth of uses
            // and not their number. A `use` inside its own target stops here.
            if (frame.references < kMostReferences) {
                ++frame.references;
                Draw(frame, node.target, style);
                --frame.references;
            }
            break;
        case Node::Kind::Shape:
            DrawShape(cairo, node, style);
            break;
        // Not reached, because Drawable has already turned clip paths away.
        case Node::Kind::Clip:
            break;
    }

    if (group) {
        // The group's surface becomes the source, and its overlapping parts fade as one picture
        // rather than showing through one another.
        cairo_pop_group_to_source(cairo);
        cairo_paint_with_alpha(cairo, node.opacity);
    }
    if (masked) {
        // With several outlines the node shows where any of them lies. Clipping to one after
        // another would leave only what they share, as cairo_clip narrows the clip that is there.
        // So the outlines are filled in opaque black into a second group, and that group's alpha
        // is the mask.
        cairo_pattern_t* content = cairo_pop_group(cairo);
        cairo_push_group(cairo);
        cairo_set_source_rgb(cairo, 0, 0, 0);
        cairo_new_path(cairo);
        // Each outline is filled by itself, with its own rule; the fill also clears the path for
        // the next one.
        ForEachOutline(frame, index, [&](cairo_fill_rule_t rule) {
            cairo_set_fill_rule(cairo, rule);
            cairo_fill(cairo);
        });
        cairo_pattern_t* mask = cairo_pop_group(cairo);
        cairo_set_source(cairo, content);
        cairo_mask(cairo, mask);
        // cairo_pop_group hands its pattern to the caller, so both have to be released here.
        cairo_pattern_destroy(mask);
        cairo_pattern_destroy(content);
    }
    cairo_restore(cairo);
}

// Adds the outlines of a node's clip path to cairo's path and calls `use` after each with its fill
// rule. `index` is the clipped node and not the clip path, because a clip over the box needs that
// node's bounds. The matrix is put back before it returns.
void SvgDrawing::ForEachOutline(Frame& frame, int32_t index, const std::function<void(cairo_fill_rule_t)>& use) const {
    const Node& node = nodes_[size_t(index)];
    const Node& clip = nodes_[size_t(node.clip)];
    cairo_t* cairo = frame.cairo;
    cairo_matrix_t user;
    cairo_get_matrix(cairo, &user);
    if (clip.transformed && Invertible(clip.transform)) cairo_transform(cairo, &clip.transform);
    if (clip.clipOverBox) {
        const auto box = BoundsOf(index, 0);
        // A node without a width or a height has no box to scale to. No outline is added then, and
        // the node is clipped away.
        if (!box || !(box->maxX > box->minX) || !(box->maxY > box->minY)) {
            cairo_set_matrix(cairo, &user);
            return;
        }
        // From here one unit spans the box, so an outline from 0 to 0.5 across covers its left
        // half.
        cairo_translate(cairo, box->minX, box->minY);
        cairo_scale(cairo, box->maxX - box->minX, box->maxY - box->minY);
    }
    Style clipStyle;
    Inherit(clip.declared, clip.style, clipStyle);
    // Each child starts again from this matrix; the transforms below add up only along one chain
    // of uses.
    cairo_matrix_t inClip;
    cairo_get_matrix(cairo, &inClip);
    for (int32_t child : clip.children) {
        Style style = clipStyle;
        cairo_set_matrix(cairo, &inClip);
        // An outline, or a `use` of one.
        for (int hops = 0; child >= 0 && hops < kMostReferences; ++hops) {
            const Node& outline = nodes_[size_t(child)];
            if (!outline.shown || (outline.transformed && !Invertible(outline.transform))) break;
            // Declarations add up along the chain, so the shape's own clip rule wins over that of
            // the `use` leading to it.
            Inherit(outline.declared, outline.style, style);
            if (outline.transformed) cairo_transform(cairo, &outline.transform);
            if (outline.kind == Node::Kind::Shape) {
                if (outline.path >= 0 && style.visible) {
                    paths_[size_t(outline.path)].Emit(cairo);
                    use(style.clipRule);
                }
                break;
            }
            // A `use` that leads to a group ends the chain, so it contributes no outline.
            child = outline.kind == Node::Kind::Use ? outline.target : -1;
        }
    }
    cairo_set_matrix(cairo, &user);
}

// The box around a node's outlines in the node's own space, so without its own transform but with
// those of its children. Strokes, clips and visibility play no part: hidden shapes are measured as
// well.
std::optional<SvgPath::Bounds> SvgDrawing::BoundsOf(int32_t index, int depth) const {
    if (index < 0 || depth > kMostReferences) return std::nullopt;
    const Node& node = nodes_[size_t(index)];
    if (node.kind == Node::Kind::Shape) return node.path >= 0 ? paths_[size_t(node.path)].bounds() : std::nullopt;
    std::optional<SvgPath::Bounds> box;
    const auto add = [&](int32_t child) {
        const auto inner = BoundsOf(child, depth + 1);
        if (!inner) return;
        const Node& childNode = nodes_[size_t(child)];
        // All four corners are transformed, because after a turn any of them may lie outermost.
        // The result holds the child's turned box, which can be larger than its turned outline.
        const double xs[2] = {inner->minX, inner->maxX}, ys[2] = {inner->minY, inner->maxY};
        for (const double x : xs)
            for (const double y : ys) {
                double px = x, py = y;
                if (childNode.transformed) cairo_matrix_transform_point(&childNode.transform, &px, &py);
                // The first corner starts the box, so a node without outlines gives none rather
                // than an empty one at the origin.
                if (!box) box = SvgPath::Bounds{px, py, px, py};
                box->minX = std::min(box->minX, px), box->maxX = std::max(box->maxX, px);
                box->minY = std::min(box->minY, py), box->maxY = std::max(box->maxY, py);
            }
    };
    if (node.kind == Node::Kind::Use) {
        add(node.target);
    } else {
        for (const int32_t child : node.children) add(child);
    }
    return box;
}

// Widens `box`, in device units, to hold what the node may paint. It has to follow Draw in its
// tests, transforms and limit on uses, because Draw clips to the result, and ink missed here would
// be cut off. Clip paths are not looked at, so the box may be larger than needed.
void SvgDrawing::AddInk(Frame& frame, int32_t index, const Style& inherited, double box[4]) const {
    Style style;
    const Node* drawable = Drawable(frame, index, inherited, style);
    if (!drawable) return;
    const Node& node = *drawable;
    cairo_t* cairo = frame.cairo;
    cairo_matrix_t outer;
    cairo_get_matrix(cairo, &outer);
    if (node.transformed) cairo_transform(cairo, &node.transform);

    if (node.kind == Node::Kind::Shape && node.path >= 0) {
        if (const auto bounds = paths_[size_t(node.path)].bounds()) {
            double margin = 0;
            if (style.stroke.kind != Paint::Kind::None) {
                // Half the stroke lies outside the outline. A mitre reaches at most the limit
                // times that far, and the corner of a square cap the square root of 2 times. A
                // width of 4 with a limit of 4 gives a margin of 2 * 4 = 8.
                margin = style.strokeWidth / 2.0;
                if (style.join == CAIRO_LINE_JOIN_MITER) margin *= std::max(1.0f, style.miterLimit);
                if (style.cap == CAIRO_LINE_CAP_SQUARE) margin *= std::numbers::sqrt2;
            }
            const double xs[2] = {bounds->minX - margin, bounds->maxX + margin};
            const double ys[2] = {bounds->minY - margin, bounds->maxY + margin};
            // The corners are turned into device units one by one, since a turned matrix can make
            // any of them the farthest.
            for (const double x : xs)
                for (const double y : ys) {
                    double px = x, py = y;
                    cairo_user_to_device(cairo, &px, &py);
                    box[0] = std::min(box[0], px), box[1] = std::min(box[1], py);
                    box[2] = std::max(box[2], px), box[3] = std::max(box[3], py);
                }
        }
    } else if (node.kind == Node::Kind::Use) {
        if (frame.references < kMostReferences) {
            ++frame.references;
            AddInk(frame, node.target, style, box);
            --frame.references;
        }
    } else {
        for (const int32_t child : node.children) AddInk(frame, child, style, box);
    }
    // No cairo_save was made here, so the matrix is put back by hand for the next sibling.
    cairo_set_matrix(cairo, &outer);
}

void SvgDrawing::DrawShape(cairo_t* cairo, const Node& node, const Style& style) const {
    if (node.path < 0 || !style.visible) return;
    const SvgPath& path = paths_[size_t(node.path)];
    // The path is laid once and serves three uses: the fill, the stroke and, in SetSource, the box
    // that a gradient is measured on. That is why both painting calls are the ones that preserve
    // it.
    cairo_new_path(cairo);
    path.Emit(cairo);
    // The fill goes first, so the stroke covers it where they overlap, along the inner half of the
    // line.
    if (SetSource(cairo, style.fill, style, style.fillOpacity)) {
        cairo_set_fill_rule(cairo, style.fillRule);
        cairo_fill_preserve(cairo);
    }
    if (style.strokeWidth > 0 && SetSource(cairo, style.stroke, style, style.strokeOpacity)) {
        cairo_set_line_width(cairo, style.strokeWidth);
        cairo_set_line_join(cairo, style.join);
        cairo_set_line_cap(cairo, style.cap);
        cairo_set_miter_limit(cairo, style.miterLimit);
        if (style.dash >= 0) {
            const std::vector<double>& dashes = dashes_[size_t(style.dash)];
            cairo_set_dash(cairo, dashes.data(), int(dashes.size()), style.dashOffset);
        } else {
            // cairo keeps its dash pattern until it is told otherwise, so a solid line has to
            // clear it.
            cairo_set_dash(cairo, nullptr, 0, 0);
        }
        cairo_stroke_preserve(cairo);
    }
    // cairo_restore does not bring back an earlier path, so this one is cleared by hand.
    cairo_new_path(cairo);
}

// Makes a paint cairo's source and says whether there is anything to paint with. The shape has to
// be the current path, because a gradient in box units is measured on it.
bool SvgDrawing::SetSource(cairo_t* cairo, const Paint& paint, const Style& style, double opacity) const {
    if (!(opacity > 0)) return false;
    switch (paint.kind) {
        case Paint::Kind::None:
            return false;
        case Paint::Kind::Color:
            SetColor(cairo, paint.color, opacity);
            return true;
        case Paint::Kind::CurrentColor:
            // `style.color` has been inherited on the way down, so this is the `color` of the
            // nearest element that declares one.
            SetColor(cairo, style.color, opacity);
            return true;
        case Paint::Kind::Gradient:
            break;
    }
    const Gradient& gradient = gradients_[size_t(paint.gradient)];
    if (gradient.stops.empty()) return false;
    const bool degenerate =
        gradient.radial ? !(gradient.r > 0) : gradient.x1 == gradient.x2 && gradient.y1 == gradient.y2;
    // One stop, a line of no length or a circle of no radius leaves nothing to blend along, so the
    // last stop covers the whole shape.
    if (gradient.stops.size() == 1 || degenerate) {
        const Stop& stop = gradient.stops.back();
        // The stop's opacity already holds the colour's alpha; making the colour opaque keeps it
        // from counting twice.
        SetColor(cairo, stop.color | 0xFF000000, stop.opacity * opacity);
        return true;
    }

    cairo_matrix_t matrix = gradient.transform;
    if (!gradient.userSpace) {
        // The box is measured along the texels' axes, and brought back, which widens that of a turned shape: the
        // sprites' gradients over turned shapes are made to that spread.
        SvgPath::Bounds box;
        cairo_path_extents(cairo, &box.minX, &box.minY, &box.maxX, &box.maxY);
        // A straight horizontal or vertical line has a box without height or width, on which
        // fractions mean nothing, so it is not painted with such a gradient.
        if (!(box.maxX > box.minX) || !(box.maxY > box.minY)) return false;
        cairo_matrix_t onBox;
        // Takes fractions of the box to user units: for a box from 10 to 50 across, 0.5 lands on
        // 30. The gradient's own transform is applied before this, while coordinates are still
        // fractions.
        cairo_matrix_init(&onBox, box.maxX - box.minX, 0, 0, box.maxY - box.minY, box.minX, box.minY);
        cairo_matrix_multiply(&matrix, &gradient.transform, &onBox);
    }
    // A cairo pattern's matrix leads from user space to the pattern, the opposite way to the
    // gradient's transform, so it is inverted. If it has no inverse, nothing is painted.
    if (cairo_matrix_invert(&matrix) != CAIRO_STATUS_SUCCESS) return false;

    cairo_pattern_t* pattern;
    if (gradient.radial) {
        // A focus outside the circle is brought just inside it.
        double fx = gradient.fx, fy = gradient.fy;
        // With a centre of 50, a radius of 10 and a focus at 70, the focus is 20 away and may be
        // 9.99, so it moves to 59.99 in the same direction.
        const double away = std::hypot(fx - gradient.cx, fy - gradient.cy), most = gradient.r * 0.999;
        if (away > most)
            fx = gradient.cx + (fx - gradient.cx) * most / away, fy = gradient.cy + (fy - gradient.cy) * most / away;
        // The blend runs from a circle of radius `fr` around the focus to the full circle around
        // the centre; `fr` is held between 0 and the full radius.
        pattern = cairo_pattern_create_radial(fx, fy, std::clamp(gradient.fr, 0.0, gradient.r), gradient.cx,
                                              gradient.cy, gradient.r);
    } else {
        pattern = cairo_pattern_create_linear(gradient.x1, gradient.y1, gradient.x2, gradient.y2);
    }
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_pattern_set_extend(pattern, gradient.spread);
    // The shape's fill or stroke opacity goes into each stop, since the source has no opacity of
    // its own.
    for (const Stop& stop : gradient.stops) {
        const uint32_t c = stop.color;
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, (c >> 16 & 0xFF) / 255.0, (c >> 8 & 0xFF) / 255.0,
                                          (c & 0xFF) / 255.0, stop.opacity * opacity);
    }
    cairo_set_source(cairo, pattern);
    // cairo_set_source holds its own reference to the pattern, so the one made here can be dropped
    // at once.
    cairo_pattern_destroy(pattern);
    return true;
}

}  // namespace corvenly
