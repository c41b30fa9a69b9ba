/*
 * Checks that SVG text becomes the right picture: its shapes and colours, its size and borders,
 * and what is made of broken input. Most tests are tables of small documents, read by
 * SvgPicture::FromText, which gives null when there is no picture, and drawn by Texels into a
 * square of the side asked for. The drawing test compares single texels with colours worked out by
 * hand, while the test of broken files asks just whether there is a picture and whether its square
 * of texels is complete.
 */
#include <gtest/gtest.h>

#include "engine/ui/SvgPicture.h"

namespace corvenly {
namespace {

// This is both the side of the test pictures and the side they are drawn at, so texel 10 covers x
// from 10 to 11 and has its middle at 10.5.
constexpr int kSide = 20;

/// A picture of 20 by 20 pixels, drawn at a texel to a pixel.
std::string Picture(std::string_view body) {
    // The body goes in as an argument, so braces inside it are not read as format fields. The
    // second namespace is declared for the case that refers to a shape by xlink:href.
    return fmt::format(R"~(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )~"
                       R"~(width="20" height="20" viewBox="0 0 20 20">{}</svg>)~",
                       body);
}

/// A texel that should be: premultiplied ARGB, as cairo keeps it.
struct Probe {
    // Column and row count from the top left corner, like the coordinates in the SVG text.
    int x, y;
    // Premultiplied means that the colour is already scaled by alpha: red at half opacity is
    // 0x80800000, not 0x80FF0000.
    uint32_t argb;
};

// Leading zeros are kept so that alpha is always the first two digits; a clear texel prints as
// 00000000.
std::string Hex(uint32_t argb) {
    return fmt::format("{:08x}", argb);
}

// Compares the four channels one by one, as the difference of the whole numbers would weigh alpha
// far above blue. With a tolerance of 2, 0xFF7F0080 and 0xFF800080 are near, though they differ by
// 0x10000.
bool Near(uint32_t a, uint32_t b, int tolerance) {
    // The channels become int before the subtraction, since unsigned values would wrap round below
    // zero.
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > tolerance) return false;
    return true;
}

constexpr uint32_t kNone = 0, kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

// A smooth curve's control point is the last one mirrored about the joint: (10, 2) about (10, 10)
// gives (10, 18), so the second half hangs below. An arc with radii of 1 between ends 16 apart
// grows to radii of 8. In a transform list the last entry works first: 0 to 4 is scaled to 0 to 8,
// then moved to 10 to 18, which covers the probe at 16. The other way round it would be 20 to 28,
// outside the picture.
TEST(SvgPictureTest, DrawsEachPartOfTheLanguageWhereItBelongs) {
    struct Case {
        // Views are enough here, because the table is written in string literals, which last as
        // long as the program.
        std::string_view what, body;
        // The probes sit where a wrong rule would show. In the group at half opacity, the place
        // where both squares overlap must have an alpha of 0x80; opacity given to each shape would
        // add up to 0xBF there.
        std::vector<Probe> probes;
        // This text goes in front of the svg element, and a case that needs none leaves it out.
        std::string_view prologue = "";
    };
    // Gradient colours are taken at a texel's middle. Over a box from 10 to 20, texel 10 lies at
    // 0.05, and 0.05 * 255 = 12.75 gives 0x0D. In user space from 0 to 20, texel 15 lies at 15.5 /
    // 20 = 0.775, which gives 0xC6. In the radial one, texel (10, 10) is 0.71 away from the centre
    // of a radius of 10, so alpha is 0.93 * 255, about 237 or 0xED, and red equals it.
    const Case cases[] = {
        {"absolute, relative and repeated path commands, black by default",
         R"~(<path d="M2 2h6v6h-6z" fill="#f00"/><path d="M12 2L18 2 18 8 12 8z"/>
            <path d="m2 12 6 0 0 6-6 0z m10 0 h6 v6 h-6z" fill="#00f"/>)~",
         {{5, 5, kRed}, {15, 5, kBlack}, {10, 5, kNone}, {5, 15, kBlue}, {15, 15, kBlue}, {10, 15, kNone}}},
        {"numbers run together and with exponents",
         R"~(<path d="M.5.5h9v9h-9z"/><path d="M1.5e1 2L18 1.8e1 12 18z"/>)~",
         {{5, 5, kBlack}, {15, 14, kBlack}, {12, 4, kNone}}},
        {"an arc over the top, its flags written together",
         R"~(<path d="M2 10a8 8 0 0 1 16 0z" fill="#f00"/><path d="M2 10a8 8 0 0116 0z" fill="#00f" opacity=".5"/>)~",
         {{10, 4, 0xFF7F0080}, {10, 15, kNone}, {1, 4, kNone}}},
        {"an arc whose radii are too small for its ends grows to a half circle",
         R"~(<path d="M2 10A1 1 0 0 0 18 10z"/>)~",
         {{10, 16, kBlack}, {10, 5, kNone}, {4, 13, kBlack}}},
        {"the large arc of a full turn less a sliver",
         R"~(<path d="M10 2a8 8 0 1 0 .1 0z"/>)~",
         {{10, 10, kBlack}, {10, 16, kBlack}, {4, 10, kBlack}, {16, 10, kBlack}, {1, 1, kNone}}},
        {"a smooth cubic curve mirrors the control point before it",
         R"~(<path d="M2 10C2 2 10 2 10 10S18 18 18 10" fill="#f00"/>)~",
         {{6, 6, kRed}, {14, 14, kRed}, {6, 14, kNone}, {14, 4, kNone}}},
        {"a quadratic curve mirrored by a smooth one",
         R"~(<path d="M2 10Q6 2 10 10T18 10z"/>)~",
         {{6, 8, kBlack}, {14, 12, kBlack}, {6, 12, kNone}, {14, 8, kNone}}},
        {"the even-odd rule leaves the middle of a ring open",
         R"~(<path d="M2 2h16v16H2zM6 6h8v8H6z" fill-rule="evenodd"/><path d="M0 0h1v1H0z"/>)~",
         {{3, 10, kBlack}, {10, 10, kNone}, {0, 0, kBlack}}},
        {"shapes, with a rounded corner cut from a rectangle",
         R"~(<rect x="1" y="1" width="8" height="8" rx="4" fill="#f00"/><circle cx="15" cy="5" r="4"/>
            <ellipse cx="10" cy="15" rx="9" ry="3" fill="#00f"/>)~",
         {{5, 5, kRed},
          {1, 1, kNone},
          {15, 5, kBlack},
          {13, 3, kBlack},
          {19, 1, kNone},
          {2, 15, kBlue},
          {10, 11, kNone}}},
        {"a linear gradient over the box of its shape",
         R"~(<linearGradient id="g"><stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#fff"/>
            </linearGradient><rect x="10" width="10" height="20" fill="url(#g)"/>)~",
         {{10, 5, 0xFF0D0D0D}, {15, 5, 0xFF8C8C8C}, {19, 5, 0xFFF2F2F2}, {5, 5, kNone}}},
        {"a linear gradient in user space, and one named through href",
         R"~(<linearGradient id="u" gradientUnits="userSpaceOnUse" x1="0" x2="20">
            <stop offset="0" stop-color="#000"/><stop offset="100%" stop-color="#fff"/></linearGradient>
            <linearGradient id="v" href="#u" x2="10"/>
            <rect x="10" width="10" height="10" fill="url(#u)"/><rect x="10" y="10" width="10" height="10" fill="url(#v)"/>)~",
         {{15, 5, 0xFFC6C6C6}, {10, 5, 0xFF868686}, {15, 15, kWhite}, {5, 5, kNone}}},
        {"a radial gradient, clear at its rim and the pad beyond",
         R"~(<radialGradient id="r" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#f00"/>
            <stop offset="1" stop-color="#f00" stop-opacity="0"/></radialGradient>
            <rect width="20" height="20" fill="url(#r)"/>)~",
         {{10, 10, 0xEDED0000}, {10, 5, 0x8B8B0000}, {0, 0, kNone}}},
        {"a group's opacity applies to it as a whole, not to each shape",
         R"~(<g opacity="0.5"><rect width="12" height="12" fill="#f00"/><rect x="6" y="6" width="12" height="12" fill="#f00"/></g>
            <rect y="14" width="4" height="4" fill="#00f" fill-opacity=".5"/>)~",
         {{8, 8, 0x80800000}, {2, 2, 0x80800000}, {2, 16, 0x80000080}}},
        {"a stroke over a fill, at one opacity for both",
         R"~(<rect x="4" y="4" width="12" height="12" fill="#00f" stroke="#f00" stroke-width="4" opacity="0.5"/>)~",
         {{10, 10, 0x80000080}, {4, 10, 0x80800000}, {1, 10, kNone}}},
        {"a clip path in the user space of what it clips, and one with two outlines",
         R"~(<clipPath id="c"><rect width="5" height="20"/></clipPath>
            <g transform="translate(10 0)" clip-path="url(#c)"><rect width="10" height="10" fill="#f00"/></g>
            <clipPath id="two"><rect y="14" width="3" height="3"/><rect x="6" y="14" width="3" height="3"/></clipPath>
            <rect y="14" width="10" height="3" fill="#00f" clip-path="url(#two)"/>)~",
         {{12, 5, kRed}, {17, 5, kNone}, {2, 5, kNone}, {1, 15, kBlue}, {7, 15, kBlue}, {4, 15, kNone}}},
        {"uses move by x and y and pass on what they set",
         R"~(<defs><rect id="r" width="4" height="4"/><circle id="dot" r="2" fill="currentColor"/></defs>
            <use href="#r" x="2" y="2" fill="#f00"/><use xlink:href="#r" x="12" y="2" fill="#00f"/>
            <use href="#dot" transform="translate(5 15)" color="#00f"/><use href="#missing"/>)~",
         {{3, 3, kRed}, {13, 3, kBlue}, {5, 15, kBlue}, {8, 3, kNone}}},
        {"transforms: turned about a centre, and a list applied from the right",
         R"~(<rect x="0" y="8" width="8" height="4" fill="#f00" transform="rotate(90 10 10)"/>
            <rect y="16" width="4" height="4" transform="translate(10 0) scale(2 1)"/>
            <rect width="2" height="2" fill="#00f" transform="matrix(1 0 0 1 1 1)"/>)~",
         {{10, 4, kRed}, {4, 10, kNone}, {16, 17, kBlack}, {2, 2, kBlue}, {0, 0, kNone}}},
        {"groups pass their attributes on, and an element's own win",
         R"~(<g fill="#00f" stroke="#f00" stroke-width="4"><rect x="4" y="4" width="12" height="12"/>
            <g stroke="none"><rect width="2" height="2"/></g></g>)~",
         {{10, 10, kBlue}, {4, 10, kRed}, {1, 1, kBlue}, {3, 1, kNone}}},
        {"round caps and dashes",
         R"~(<path d="M4 4H16" stroke="#f00" stroke-width="4" stroke-linecap="round"/>
            <path d="M0 14H20" stroke="#00f" stroke-width="2" stroke-dasharray="4"/>)~",
         {{3, 4, kRed}, {1, 1, kNone}, {2, 13, kBlue}, {6, 13, kNone}, {10, 13, kBlue}}},
        {"the style attribute, entities, comments and a declaration",
         R"~(<!-- a comment --><rect width="10" height="10" style="fill: #00f; stroke:none"/>
            <rect x="10" width="10" height="10" fill="&#x23;f00"/>)~",
         {{5, 5, kBlue}, {15, 5, kRed}},
         "<?xml version=\"1.0\"?>\n<!DOCTYPE svg>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The prologue has to come first, since an XML declaration is allowed at the very start
        // and nowhere else.
        const auto picture = SvgPicture::FromText(std::string(c.prologue) + Picture(c.body));
        // A null picture would be dereferenced next, so this ends the whole test instead of going
        // on to the next case.
        ASSERT_TRUE(picture);
        const std::vector<uint32_t> texels = picture->Texels(kSide);
        // Strokes lie half on each side of their line: one of width 4 on an edge at x = 4 covers 2
        // to 6, so texel 4 is red and texel 1 is clear. A single dash length of 4 also sets the
        // gap, so texels 2 and 10 are drawn and texel 6 is empty.
        for (const Probe& probe : c.probes) {
            // Texels are stored row by row from the top.
            const uint32_t seen = texels[size_t(probe.y * kSide + probe.x)];
            // The tolerance of 2 out of 255 leaves room for rounding in blends and gradients.
            EXPECT_TRUE(Near(seen, probe.argb, 2))
                << "at " << probe.x << ", " << probe.y << ": " << Hex(seen) << " for " << Hex(probe.argb);
        }
    }
}

// Width and height count as a pair: a width of 100% gives no length, so that picture takes 8 by 4
// from its view box and the height of 50 is not used. An inch is 96 pixels, which makes 2in 192. A
// view box that starts at -2 -2 still gives its full 164 by 142.
TEST(SvgPictureTest, TakesItsSizeFromWidthAndHeightElseFromTheViewBox) {
    struct Case {
        std::string_view svg;
        Vec2 size;
    };
    for (const Case& c : {
             Case{R"~(<svg width="30" height="20" viewBox="0 0 3 2"/>)~", {30, 20}},
             Case{R"~(<svg width="30px" height="2in" viewBox="0 0 3 2"/>)~", {30, 192}},
             Case{R"~(<svg viewBox="-2 -2 164 142"/>)~", {164, 142}},
             Case{R"~(<svg width="100%" height="50" viewBox="0,0,8,4"/>)~", {8, 4}},
         }) {
        SCOPED_TRACE(c.svg);
        const auto picture = SvgPicture::FromText(c.svg);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->size(), c.size);
    }
    const auto sliced = SvgPicture::FromText(R"~(<svg width="120" height="160" data-slice="40 44 40 8"/>)~");
    ASSERT_TRUE(sliced);
    // The second number, 44, becomes the y of the high border and the fourth, 8, the y of the low
    // one; the two 40s are the x of each.
    EXPECT_EQ(sliced->lowBorder(), Vec2(40, 8));
    EXPECT_EQ(sliced->highBorder(), Vec2(40, 44));

    // The view box is laid over the size, so half the viewport shows the left half of the view box.
    const auto half = SvgPicture::FromText(
        R"~(<svg width="40" height="40" viewBox="10 10 20 20"><rect x="10" y="10" width="10" height="20"/></svg>)~");
    ASSERT_TRUE(half);
    const std::vector<uint32_t> texels = half->Texels(kSide);
    // The 20 units of the view box lie across the 20 texels, although the picture's own size is
    // 40. Texel 4 is at 10 + 4.5 = 14.5, inside the rectangle that ends at 20, and texel 15 is at
    // 25.5, beyond it.
    EXPECT_EQ(texels[5 * kSide + 4], kBlack);
    EXPECT_EQ(texels[5 * kSide + 15], kNone);
}

TEST(SvgPictureTest, ABrokenFileIsNoPictureOrDrawsWhatItCan) {
    std::string deep;
    // Each opening tag has three characters, so the first 15,000 of the finished string are the
    // 5000 openings and nothing else, which the case that never closes them relies on.
    for (int i = 0; i < 5000; ++i) deep += "<g>";
    deep += R"~(<rect width="20" height="20"/>)~";
    for (int i = 0; i < 5000; ++i) deep += "</g>";
    struct Case {
        // These are strings and not views because Picture returns a temporary, which would be gone
        // before the loop reads it.
        std::string what, text;
        // Text that is not well-formed or has no usable size gives no picture, whereas faults
        // inside a sound document cost at most the parts they touch.
        bool picture;
    };
    // The size 1e999 is past the range of a double, while 1e30 fits even in a float and has to be
    // refused as too large. A group that uses itself twice would double with each level if it were
    // followed without end, and a gradient that names itself would never be done.
    const Case cases[] = {
        {"nothing", "", false},
        {"no XML", "garbage \x01\xff", false},
        {"another document", "<html><body/></html>", false},
        {"no size", "<svg/>", false},
        {"cut short in a tag", R"~(<svg width="20" height="20"><rect width="5)~", false},
        {"cut short in the picture", R"~(<svg width="20" height="20"><rect width="5" height="5"/>)~", false},
        {"tags that do not match", R"~(<svg width="20" height="20"><g></svg>)~", false},
        {"an unquoted attribute", R"~(<svg width=20 height="20"/>)~", false},
        {"a size past floating point", R"~(<svg width="1e999" height="20"/>)~", false},
        {"an absurd size", R"~(<svg width="1e30" height="1e30"/>)~", false},
        {"a view box of no area", R"~(<svg viewBox="0 0 0 10"/>)~", false},
        {"unknown elements and references",
         Picture(R"~(<blink><rect width="20" height="20"/></blink><text>hi</text><use href="#void"/>
            <rect width="20" height="20" fill="url(#nothing)" clip-path="url(#nowhere)"/>
            <rect width="5" height="5" fill="url(#missing) #f00"/>)~"),
         true},
        {"nesting far too deep", Picture(deep), true},
        {"nesting far too deep and never closed", "<svg width=\"20\" height=\"20\">" + deep.substr(0, 15000), false},
        {"a use of itself, twice over", Picture(R"~(<g id="a"><rect width="20" height="20" opacity=".5"/>
            <use href="#a"/><use href="#a"/></g>)~"),
         true},
        {"a gradient that names itself",
         Picture(R"~(<linearGradient id="g" href="#g"/><rect width="20" height="20" fill="url(#g)"/>)~"), true},
        {"absurd numbers",
         Picture(R"~(<path d="M0 0L1e300 1e300L-1e300 5zM1e999 0L5 5" stroke="#000" stroke-width="1e30"/>
            <rect width="5" height="5" transform="scale(0)"/><circle r="-4"/>
            <rect width="5" height="5" rx="-3" transform="scale(1e300) rotate(nan)"/>
            <path d="M0 0A0 0 0 0 0 5 5a1e-300 1e300 90 1 1 3 3" stroke="#000"/>)~"),
         true},
        {"path data with faults, drawn up to the first", Picture(R"~(<path d="M2 2h16v16h-16zX"/>
            <path d="L5 5 10 10"/><path d="M1,,2 3"/><path d="M0 0 10 10 z 5"/>)~"),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto picture = SvgPicture::FromText(c.text);
        EXPECT_EQ(picture != nullptr, c.picture);
        if (picture) {
            // No colours are compared: the point is that reading and drawing come to an end and
            // hand over the full 400 texels, whatever was skipped.
            EXPECT_EQ(picture->Texels(kSide).size(), size_t(kSide * kSide));
        }
    }
}

}  // namespace
}  // namespace corvenly
