/*
 * Lays out a text with Pango at a fixed em of 64, finds the scale at which it fits its box, and
 * paints it with cairo. The constructor does all the measuring: it shapes, notes the unshrunk
 * size, shrinks, then derives the ink box and the key from the final scale. `unit()` links the two
 * spaces, the layout's and the text's own, and nearly every measure passes through it.
 * `MeasureInk` and `Draw` both walk the lines with `ForEachLine` and must agree on rim and shadow,
 * or the painting would leave the ink box.
 */
#include "engine/ui/FittedText.h"

#include <fmt/core.h>
#include <pango/pangocairo.h>

#include <algorithm>

#include "engine/platform/Log.h"

namespace corvenly {
namespace {

/// Every text is shaped at this size and scaled afterwards, so that its lines break alike at any resolution.
constexpr float kShapingEm = 64;
// In ems. The baseline centres the capitals in the first em.
constexpr float kLinePitch = 1.22f;
constexpr float kFirstBaseline = 0.86f;
constexpr float kBlackThickening = 0.016f;
/// Each try at fitting a wrapped text is this much smaller than the last.
constexpr float kShrinkStep = 0.94f;

/// Says so when no font draws the letters, as on a machine without fonts, where every text would show as boxes.
void CheckFonts(PangoContext* context) {
    PangoLayout* probe = pango_layout_new(context);
    pango_layout_set_text(probe, "Play", -1);
    if (pango_layout_get_unknown_glyphs_count(probe) > 0)
        Log::Report(
            "No font is installed that draws the game's letters, so every text shows as boxes: install "
            "fonts-noto-core and fonts-noto-cjk");
    g_object_unref(probe);
}

// Built on first use and shared by every layout. Hinting and position rounding are off because
// they would fit glyphs to the pixels of the shaping size, and the result is scaled afterwards.
PangoContext* ShapingContext() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, false);
        pango_context_set_language(made, pango_language_from_string("en"));
        CheckFonts(made);
        return made;
    }();
    return context;
}

/// Chinese and Japanese draw some shared characters differently; kana give the Japanese away.
const char* FamiliesFor(const char* text) {
    // Expects valid UTF-8, which `NewLayout` ensures first, since `g_utf8_get_char` does not check
    // its input.
    for (; *text; text = g_utf8_next_char(text))
        if (const gunichar c = g_utf8_get_char(text); c >= 0x3040 && c <= 0x30ff) return "Noto Sans,Noto Sans CJK JP";
    return "Noto Sans,Noto Sans Arabic,Noto Sans CJK SC";
}

PangoLayout* NewLayout(const std::string& text, FontWeight weight) {
    PangoLayout* layout = pango_layout_new(ShapingContext());
    char* valid = g_utf8_make_valid(text.c_str(), -1);
    PangoFontDescription* font = pango_font_description_new();
    // The static variant keeps the pointer without copying, which suits the string literals that
    // `FamiliesFor` returns.
    pango_font_description_set_family_static(font, FamiliesFor(valid));
    pango_font_description_set_weight(font, weight == FontWeight::Regular ? PANGO_WEIGHT_NORMAL : PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font, kShapingEm * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, valid, -1);
    pango_font_description_free(font);
    g_free(valid);
    return layout;
}

Rect FromPango(const PangoRectangle& r) {
    return {Vec2(r.x, r.y) / float(PANGO_SCALE), Vec2(r.x + r.width, r.y + r.height) / float(PANGO_SCALE)};
}

Rect LineBox(PangoLayoutLine* line) {
    PangoRectangle box;
    pango_layout_line_get_extents(line, nullptr, &box);
    return FromPango(box);
}

/// Pango shifts the other scripts of a line to hang from the baseline of its first, which lifts Arabic beside Chinese.
void LevelBaselines(PangoLayoutLine* line) {
    for (GSList* at = line->runs; at; at = at->next) static_cast<PangoLayoutRun*>(at->data)->y_offset = 0;
}

std::string KeyOf(Color color) {
    return fmt::format("{:.3},{:.3},{:.3},{:.3}", color.r, color.g, color.b, color.a);
}

}  // namespace

// `text_` is declared before `layout_`, so it is already filled when `NewLayout` reads it; keep
// that order.
FittedText::FittedText(std::string text, const TextStyle& style, Vec2 box)
    : text_(std::move(text)), style_(style), box_(box), layout_(NewLayout(text_, style.weight), g_object_unref) {
    Shape();
    unshrunkSize_ = size();
    Shrink();
    ink_ = MeasureInk();
    // The box width counts only where it shapes the lines, by wrapping or an ellipsis. The fill
    // colour is left out because `Draw` receives it separately. The free text comes last, so its
    // spaces cannot be taken for field separators.
    key_ = fmt::format("{} {} {} {} {} {} {} {} {} {} {}", style_.size, scale_, int(style_.weight), style_.align.x,
                       style_.wrap || pango_layout_is_ellipsized(layout_.get()) ? box_.x : 0, style_.outline,
                       KeyOf(style_.outlineColor), style_.shadow.x, style_.shadow.y, KeyOf(style_.shadowColor), text_);
}

// A font size of 32 gives 32 / 64 = 0.5. The floor keeps `Shape` from dividing by zero.
float FittedText::unit() const {
    return std::max(fontSize(), 1e-6f) / kShapingEm;
}

float FittedText::thickening() const {
    return style_.weight == FontWeight::Black ? kBlackThickening * fontSize() : 0;
}

// Has to run again after a change to the layout's width, wrapping or ellipsis: Pango then makes
// new lines, without the levelled baselines.
void FittedText::Shape() {
    // A box 200 wide at unit 0.5 allows 400 layout units. The lower bound avoids a negative width,
    // which Pango reads as no limit, and the upper one keeps the product within an int.
    if (style_.wrap) pango_layout_set_width(layout_.get(), int(std::clamp(box_.x / unit(), 1.0f, 1e6f) * PANGO_SCALE));
    widestLine_ = 0;
    for (GSList* at = pango_layout_get_lines(layout_.get()); at; at = at->next) {
        auto* line = static_cast<PangoLayoutLine*>(at->data);
        LevelBaselines(line);
        widestLine_ = std::max(widestLine_, LineBox(line).size().x);
    }
}

Vec2 FittedText::size() const {
    // Three lines at size 40 are (2 * 1.22 + 1) * 40 = 137.6 high.
    return {widestLine_ * unit(),
            (float(pango_layout_get_line_count(layout_.get()) - 1) * kLinePitch + 1) * fontSize()};
}

bool FittedText::Fits() const {
    // The 0.1% of slack lets a text scaled exactly to its box pass despite rounding.
    return text_.empty() || glm::all(glm::lessThanEqual(size(), box_ * 1.001f));
}

void FittedText::Shrink() {
    if (Fits()) return;
    const float smallest = std::clamp(style_.minScale, 0.05f, 1.0f);
    if (!style_.wrap) {
        // Without wrapping the size grows in step with the scale, so one division suffices: 400 x
        // 50 in a box of 300 x 50 gives min(0.75, 1) = 0.75.
        const Vec2 room = box_ / glm::max(size(), Vec2(1e-6f));
        scale_ = std::clamp(std::min(room.x, room.y), smallest, 1.0f);
        if (style_.ellipsis && !Fits()) {
            pango_layout_set_width(layout_.get(), int(std::clamp(box_.x / unit(), 1.0f, 1e6f) * PANGO_SCALE));
            pango_layout_set_ellipsize(layout_.get(), PANGO_ELLIPSIZE_END);
            Shape();
        }
        return;
    }
    // A smaller scale also widens the layout's limit and may change the line breaks, so each try
    // is shaped afresh: 1, 0.94, 0.8836 and so on, ending at `smallest`.
    while (!Fits() && scale_ > smallest) {
        scale_ = std::max(smallest, scale_ * kShrinkStep);
        Shape();
    }
    if (Fits()) return;
    // As a last resort, words too long for a line may break inside. The text can still be too
    // tall, which `overflows()` then reports.
    pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    Shape();
}

int FittedText::missingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(layout_.get());
}

template <class Visit>
void FittedText::ForEachLine(Visit visit) const {
    float baseline = kFirstBaseline * kShapingEm;
    for (GSList* at = pango_layout_get_lines_readonly(layout_.get()); at; at = at->next) {
        auto* line = static_cast<PangoLayoutLine*>(at->data);
        PangoRectangle ink;
        pango_layout_line_get_extents(line, &ink, nullptr);
        // Lines align within the widest line, not the box: a line of 300 beside one of 400 starts
        // at 50 when `align.x` is 0.5.
        visit(line, Vec2((widestLine_ - LineBox(line).size().x) * style_.align.x, baseline), FromPango(ink));
        baseline += kLinePitch * kShapingEm;
    }
}

Rect FittedText::MeasureInk() const {
    // Starts as a point in the block's middle, so the box is well formed even before a line is
    // added.
    Rect ink{size() * 0.5f, size() * 0.5f};
    ForEachLine([&](PangoLayoutLine*, Vec2 start, const Rect& line) {
        ink = {glm::min(ink.min, (start + line.min) * unit()), glm::max(ink.max, (start + line.max) * unit())};
    });
    const float rim = style_.outline * scale_ + thickening();
    // The style's shadow has y up while the ink box has y down, hence the flipped sign; `Draw`
    // subtracts y for the same reason.
    const Vec2 shadow = style_.shadow * Vec2(scale_, -scale_);
    return {ink.min - rim + glm::min(shadow, Vec2(0)), ink.max + rim + glm::max(shadow, Vec2(0))};
}

void FittedText::Draw(cairo_t* cairo, Color fill) const {
    // The scale stays on the caller's context afterwards, so save and restore around `Draw` if
    // more is to be painted.
    cairo_scale(cairo, unit(), unit());
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    // A layer is the letters grown by `rim`, laid down in one go so that a translucent colour does not double up.
    const auto layer = [&](Color color, float rim, Vec2 offset) {
        cairo_push_group_with_content(cairo, CAIRO_CONTENT_ALPHA);
        cairo_set_source_rgb(cairo, 0, 0, 0);
        ForEachLine([&](PangoLayoutLine* line, Vec2 start, const Rect&) {
            cairo_move_to(cairo, start.x + offset.x / unit(), start.y - offset.y / unit());
            pango_cairo_layout_line_path(cairo, line);
        });
        // A stroke straddles its path, so twice the rim is needed to reach `rim` outwards.
        // Dividing by `unit()` undoes the context's scale.
        cairo_set_line_width(cairo, 2 * rim / unit());
        if (rim > 0) cairo_stroke_preserve(cairo);
        cairo_fill(cairo);
        cairo_pattern_t* shape = cairo_pop_group(cairo);
        cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
        cairo_mask(cairo, shape);
        cairo_pattern_destroy(shape);
    };

    // The rim includes the thickening so that the outline shows at full width around Black
    // letters: with outline 4 and thickening 0.8 the layer reaches 4.8, and the fill on top covers
    // 0.8 of that.
    const float rim = style_.outline * scale_ + thickening();
    if (style_.shadow != Vec2(0)) layer(style_.shadowColor, rim, style_.shadow * scale_);
    if (style_.outline > 0) layer(style_.outlineColor, rim, Vec2(0));
    layer(fill, thickening(), Vec2(0));
}

}  // namespace corvenly
