/*
 * Each public function here fills a `MeshBuilder` with one food or drink, standing on y = 0 with
 * its front towards +z. Most start from a lathed profile of radius and height pairs, colour it by
 * bands or by position, and then add details a few thousandths in front of the surface. The local
 * helpers cover what several of them share: stalks, ribs with matching grooves, and a badge that
 * bends round a can.
 */
#include <cmath>

#include "content/models/targets/Toybox.h"

namespace corvenly::toybox {
namespace {

void StalkWithLeaf(MeshBuilder& b, float height) {
    // The stalk begins 0.03 below `height`, so its foot is buried in the fruit and no gap shows.
    b.TaperedTube({{0, -0.03f, 0}, {0.005f, 0.05f, 0}, {0.035f, 0.11f, 0}}, {0.014f, 0.02f}, kDarkWood, 5)
        .At(0, height, 0);
    Leaf(b, 0.22f, 0.14f, kLeaf).Turn(-15, 0, 58).At(0, height + 0.02f, 0);
}

/// Pulls every other side of a round shape in, as on a pumpkin.
auto Ribs(int count, float depth) {
    return [=](Vec3 p) {
        // The factor runs from 1 on a ridge to 1 - `depth` in a groove. With 10 ribs a groove lies
        // 18 degrees from its ridge, so a lathe needs at least two sides per rib, 20 here, to show
        // them. Height is left alone.
        const float width = 1 - depth * (0.5f - 0.5f * std::cos(count * std::atan2(p.x, p.z)));
        return p * Vec3(width, 1, width);
    };
}

/// Colours the grooves that `Ribs` makes.
auto Grooves(int count, Color ridge, Color groove) {
    // Uses the same cosine as `Ribs`, so equal counts make colour and shape agree. Ribs move
    // points only towards the axis, which leaves their angle unchanged, so painting may come
    // before the warp.
    return [=](Vec3 p) { return Lerp(groove, ridge, 0.5f + 0.5f * std::cos(count * std::atan2(p.x, p.z))); };
}

/// A yellow badge with a fizz of bubbles, on the front of a round label.
void FizzBadge(MeshBuilder& b, float radius, float height) {
    // Treats x as a length along the label and turns it into an angle. On a radius of 0.15, x =
    // 0.098 becomes about 37 degrees. `radius` has to match the body under the badge, or the badge
    // floats or sinks; `lift` holds it just off the surface.
    const auto wrap = [&](MeshPart part, Vec2 at, float lift) {
        part.Warp([&](Vec3 p) {
            return Euler(0, (p.x + at.x) / radius * kRadToDeg, 0) * Vec3(0, height + at.y + p.y, radius + lift);
        });
    };
    const Outline burst = StarOutline(0.098f, 0.074f, 10);
    // The star is a fan of triangles from its centre, each bent on its own, so the badge follows
    // the curve instead of cutting across it. The remainder joins the last point to the first.
    for (size_t i = 0; i < burst.size(); ++i)
        wrap(b.Face({Vec3(0), Vec3(burst[i], 0), Vec3(burst[(i + 1) % burst.size()], 0)}, kYellow), {}, 0.009f);
    // The third number is the bubble's radius, not a depth. Its greater lift, 0.012 against 0.009,
    // keeps it in front of the star.
    for (Vec3 bubble : {Vec3(0.018f, -0.018f, 0.032f), {-0.03f, 0.012f, 0.021f}, {0.008f, 0.042f, 0.015f}})
        wrap(b.Disc(bubble.z, Rgb(0x5A2417), 8), Vec2(bubble), 0.012f);
}

}  // namespace

void Pear(MeshBuilder& b) {
    b.SetInside(Rgb(0xFFF6C8));
    b.Lathe({{0.07f, 0},
             {0.16f, 0.04f},
             {0.205f, 0.12f},
             {0.205f, 0.2f},
             {0.165f, 0.29f},
             {0.115f, 0.37f},
             {0.095f, 0.45f},
             {0.065f, 0.51f},
             {0, 0.535f}},
            kYellow, 12)
        .Paint([](Vec3 p) {
            const Color skin = Lerp(Rgb(0xF6DC3C), Rgb(0xA6D53B), p.y * 2);
            // An orange blush on one cheek: its weight is 0.6 at the given point and falls to 0
            // about 0.17 away.
            return Lerp(skin, kOrange, 0.6f - 3.5f * glm::distance(p, {0.13f, 0.17f, 0.16f}));
        })
        .Gloss(0.4f);
    StalkWithLeaf(b, 0.53f);
}

void Apple(MeshBuilder& b) {
    b.SetInside(Rgb(0xFFF2C0));
    // The profile starts and ends on the axis but dips in at both ends, so the apple stands on a
    // ring and has a hollow on top. The stalk starts at 0.39, just above the hollow's floor at
    // 0.385.
    b.Lathe({{0, 0.025f},
             {0.09f, 0},
             {0.17f, 0.06f},
             {0.23f, 0.17f},
             {0.25f, 0.28f},
             {0.22f, 0.38f},
             {0.15f, 0.435f},
             {0.07f, 0.43f},
             {0, 0.385f}},
            kRed, 12)
        .Gradient(Rgb(0xC9182F), Rgb(0xFF5140))
        .Smooth()
        .Gloss();
    StalkWithLeaf(b, 0.42f);
}

void Pineapple(MeshBuilder& b) {
    b.SetInside(Rgb(0xFFE765));
    constexpr int kRows = 6, kAround = 9;
    // Maps a row and column of the rind to a point, with `out` pushing it away from the surface.
    // The radius swells from 0.085 at the ends to 0.18 halfway up. Clamping folds the rows just
    // outside the range, -1 and 7, onto the ends, which trims the outer diamonds flat.
    const auto rind = [](float row, float column, float out) {
        const float t = Clamp01(row / kRows), angle = 2 * kPi * column / kAround;
        // At the top the sine can come out a hair below zero, and a fractional power of that would
        // be NaN; hence the `max`.
        const float radius = 0.085f + 0.095f * std::pow(std::max(std::sin(t * kPi), 0.0f), 0.7f) + out;
        return Vec3(radius * std::sin(angle), 0.42f * t, radius * std::cos(angle));
    };
    // Each scale is a low pyramid on a diamond; rows are half a diamond apart.
    for (int row = 0; row <= kRows; ++row) {
        const float column = row % 2 * 0.5f;
        const Vec3 tip = rind(row, column, 0.022f);
        // Lower, right, upper and left corner, in that order, so neighbours in the array share an
        // edge of the diamond.
        const Vec3 corners[] = {rind(row - 1, column, 0), rind(row, column + 0.5f, 0), rind(row + 1, column, 0),
                                rind(row, column - 0.5f, 0)};
        // Painting compares with `tip` exactly, so it has to happen before `Around` turns the
        // copies away from that point.
        for (int i = 0; i < 4; ++i)
            b.Face({corners[i], corners[(i + 1) % 4], tip}, kYellow)
                .Paint([&](Vec3 p) { return p == tip ? Rgb(0xFFE455) : Rgb(0xDD8612); })
                .Around(kAround);
    }
    b.Lathe({{0.09f, 0}, {0.16f, 0.13f}, {0.16f, 0.29f}, {0.09f, 0.42f}}, kLeaf, 7);
    Leaf(b, 0.19f, 0.09f, kLeaf).Turn(42, 0, 0).At(0, 0.41f, 0.03f).Around(6);
    Leaf(b, 0.25f, 0.09f, kGreen).Turn(14, 36, 0).At(0, 0.42f, 0).Around(5);
    b.Cone(0.035f, 0.28f, kGreen, 4).At(0, 0.56f, 0);
}

void Melon(MeshBuilder& b) {
    // A quarter is cut away to show the flesh.
    const Color rind = Rgb(0xC5D46E), flesh = Rgb(0xFFA040);
    b.SetInside(flesh);
    b.Group([&](MeshBuilder& melon) {
         constexpr float kRadius = 0.26f;
         // Columns are 15 degrees wide and start at 45, so 18 of them end at 315 and leave the
         // quarter round +z open. Eight rows of 22.5 degrees reach from pole to pole.
         const auto on = [](int column, int row) {
             return Euler(90 - row * 22.5f, 45 + column * 15.0f, 0) * kForward * kRadius;
         };
         for (int column = 0; column < 18; ++column)
             for (int row = 0; row < 8; ++row)
                 melon.Face({on(column, row), on(column + 1, row), on(column + 1, row + 1), on(column, row + 1)}, rind);
     })
        .Smooth()
        .Paint(Grooves(12, Rgb(0x6FA83F), Rgb(0xE2E59A)))
        .At(0, 0.26f, 0);
    // Lays a half disc on one wall of the cut and mirrors it to the other. The offset of -`lift`
    // in x and `lift` in z points straight out of the wall, so each smaller layer lies in front of
    // the one before.
    const auto layer = [&](float radius, Color color, float lift) {
        Outline half;
        for (Vec3 point : ArcPath(radius, -90, 90, 8)) half.emplace_back(point);
        b.Sheet(half, color).Glow(0.55f).Turn(0, -45, 0).At(Vec3(-lift, 0.26f, lift)).MirrorX();
    };
    layer(0.26f, Rgb(0xA9D65C), 0);
    layer(0.225f, flesh, 0.002f);
    layer(0.1f, Rgb(0xFFE2A0), 0.004f);
    b.Rod({0, 0.5f, -0.02f}, {0, 0.58f, -0.02f}, 0.016f, kLeaf, 4);
    b.Tube({{-0.08f, 0.57f, -0.02f}, {0, 0.585f, -0.02f}, {0.08f, 0.6f, -0.02f}}, 0.016f, kLeaf, 4);
}

void Watermelon(MeshBuilder& b) {
    b.SetInside(Rgb(0xFF4458));
    // Modelled upright about its own middle, so that the warp can twist rings round the y axis and
    // make the stripes wavy. Only then is it laid on its side and raised by 0.245, its greatest
    // radius, to rest on the ground.
    b.Lathe({{0, -0.32f},
             {0.11f, -0.285f},
             {0.2f, -0.19f},
             {0.245f, -0.065f},
             {0.245f, 0.065f},
             {0.2f, 0.19f},
             {0.11f, 0.285f},
             {0, 0.32f}},
            kGreen, 20)
        .Sectors(20, {Rgb(0x6CCB4C), Rgb(0x1B7434)})
        .Warp([](Vec3 p) { return AngleAxis(5 * std::sin(p.y * 25), kUp) * p; })
        .Gloss(0.7f)
        .Turn(0, 0, 90)
        .At(0, 0.245f, -0.06f);
    // A slice leans against it.
    const auto slice = [&](float radius, float depth, Color color) {
        Outline wedge{{0, 0}};
        for (Vec3 point : ArcPath(radius, 235, 305, 4)) wedge.emplace_back(point);
        b.Extrude(wedge, depth, color).At(0.1f, 0.33f, 0.22f);
    };
    // From rind to flesh the radius shrinks while the depth grows, so each layer shows 0.003 in
    // front of the last and leaves a rim of it visible. The flesh ends at z = 0.256 and the pips
    // lie at 0.258.
    slice(0.33f, 0.06f, kLeaf);
    slice(0.3f, 0.066f, kCream);
    slice(0.275f, 0.072f, Rgb(0xFF4458));
    for (Vec2 pip : {Vec2(0, 0.22f), {-0.065f, 0.14f}, {0.065f, 0.14f}, {0, 0.11f}})
        b.Disc(0.013f, kInk, 5).Scale(1, 1.6f, 1).At(0.1f + pip.x, pip.y, 0.258f);
}

void PumpkinBomb(MeshBuilder& b) {
    b.Lathe({{0.1f, 0}, {0.23f, 0.05f}, {0.29f, 0.16f}, {0.29f, 0.28f}, {0.23f, 0.39f}, {0.12f, 0.43f}, {0, 0.4f}},
            kOrange, 20)
        .Paint(Grooves(10, Rgb(0xFF9420), Rgb(0xE05A0A)))
        .Warp(Ribs(10, 0.1f))
        .Smooth();
    // Bends a flat shape over the front of the pumpkin: z is 0.305 at the middle and drops to
    // about 0.26 at x = 0.17. Only the right half is given; the mirror adds the second eye and the
    // other half of the mouth.
    const auto carve = [&](const Outline& hole) {
        b.Sheet(hole, Rgb(0x40160A))
            .Warp(
                [](Vec3 p) { return Vec3(p.x, p.y, 0.305f - 1.5f * p.x * p.x - 1.2f * (p.y - 0.22f) * (p.y - 0.22f)); })
            .MirrorX();
    };
    carve({{0.04f, 0.24f}, {0.17f, 0.25f}, {0.125f, 0.34f}});
    carve({{0, 0.14f},
           {0.045f, 0.17f},
           {0.085f, 0.135f},
           {0.18f, 0.19f},
           {0.12f, 0.095f},
           {0.075f, 0.075f},
           {0.04f, 0.1f},
           {0, 0.065f}});
    b.Frustum(0.065f, 0.05f, 0.08f, kInk, 7).At(0, 0.44f, 0);
    b.Tube({{0, 0.46f, 0}, {0.01f, 0.54f, 0}, {0.08f, 0.59f, 0}}, 0.014f, kCream, 4);
    b.Sheet(StarOutline(0.075f, 0.03f, 6), kYellow).TwoSided().Glow().At(0.1f, 0.6f, 0.01f);
}

void WineBottle(MeshBuilder& b) {
    b.Lathe({{0.1f, 0},
             {0.115f, 0.02f},
             {0.115f, 0.36f},
             {0.095f, 0.43f},
             {0.045f, 0.5f},
             {0.04f, 0.64f},
             {0.05f, 0.645f},
             {0.05f, 0.69f}},
            Rgb(0x1E9A55), 10)
        .Gloss()
        .Band(0.1f, 0.32f, kCream)
        .Band(0.55f, 1, Rgb(0xC0203F));
    // Three grapes, turned round a point on the label. At z = 0.118 they clear the glass, whose
    // radius there is 0.115.
    b.Disc(0.027f, kPurple, 6).At(0.025f, 0.24f, 0.118f).Around(3, kForward, {0, 0.215f, 0});
    b.Disc(0.024f, kLeaf, 3).At(0, 0.28f, 0.118f);
}

void BeerBottle(MeshBuilder& b) {
    b.Lathe({{0.105f, 0}, {0.12f, 0.02f}, {0.12f, 0.3f}, {0.07f, 0.4f}, {0.042f, 0.6f}}, Rgb(0xB65A12), 10)
        .Gloss()
        .Band(0.07f, 0.27f, kYellow)
        .Band(0.44f, 0.52f, kSnow);
    b.Frustum(0.058f, 0.046f, 0.04f, kRed, 8).Flat().At(0, 0.61f, 0);
    // A foaming mug on the label.
    Patch(b, {0.075f, 0.095f}, kDarkWood).At(0, 0.15f, 0.122f);
    Patch(b, {0.03f, 0.05f}, kDarkWood).At(-0.048f, 0.15f, 0.122f);
    // Three overlapping discs make the foam, 0.003 in front of the mug so that they cover its
    // upper edge.
    b.Disc(0.024f, kSnow, 6).At(-0.026f, 0.205f, 0.125f).Repeat(3, {0.026f, 0, 0});
}

void RoundBottle(MeshBuilder& b) {
    b.Lathe({{0.09f, 0},
             {0.16f, 0.06f},
             {0.19f, 0.17f},
             {0.16f, 0.28f},
             {0.07f, 0.36f},
             {0.048f, 0.42f},
             {0.048f, 0.52f},
             {0.068f, 0.53f},
             {0.068f, 0.555f}},
            Rgb(0xA5E4FF), 12)
        .Band(0, 0.27f, kBlue)
        .Band(0.41f, 0.45f, kGold)
        .Gloss();
    b.Frustum(0.038f, 0.05f, 0.08f, kWood, 7).At(0, 0.59f, 0);
    // This plate ends at z = 0.193, beyond the bulge of 0.19, and gives the star at 0.196 a flat
    // ground.
    b.Cylinder(0.08f, 0.04f, kSnow, 10).Turn(90, 0, 0).At(0, 0.17f, 0.173f);
    StarBadge(b, 0.06f, kNavy).At(0, 0.17f, 0.196f);
}

void ColaCan(MeshBuilder& b) {
    b.SetInside(kSteel);
    // The last points turn inwards and down again, which gives the can a raised rim round its top.
    b.Lathe({{0.115f, 0},
             {0.15f, 0.04f},
             {0.15f, 0.43f},
             {0.12f, 0.475f},
             {0.128f, 0.5f},
             {0.11f, 0.5f},
             {0.105f, 0.485f}},
            kSteel, 12)
        .Band(0.03f, 0.45f, kRed)
        .Band(0.07f, 0.1f, kSnow)
        .Band(0.38f, 0.41f, kSnow)
        .Gloss();
    FizzBadge(b, 0.15f, 0.24f);
    b.Torus(0.032f, 0.009f, kSteel, 6, 3).Turn(-50, 0, 0).At(0, 0.515f, 0);
}

void BigCola(MeshBuilder& b) {
    b.SetInside(Rgb(0x6A3320));
    b.Lathe({{0.1f, 0},
             {0.14f, 0.04f},
             {0.14f, 0.11f},
             {0.122f, 0.17f},
             {0.14f, 0.24f},
             {0.14f, 0.44f},
             {0.11f, 0.53f},
             {0.045f, 0.63f},
             {0.045f, 0.66f}},
            Rgb(0x4A2017), 12)
        .Band(0.24f, 0.44f, kRed)
        .Band(0.56f, 1, Rgb(0xCFE8F0))
        .Gloss();
    // The radius is that of the straight part between 0.24 and 0.44, and the height is its middle;
    // the star, 0.098 in radius, just fits inside the red band.
    FizzBadge(b, 0.14f, 0.34f);
    b.Cylinder(0.056f, 0.06f, kRed, 8).At(0, 0.68f, 0);
}

void WineJar(MeshBuilder& b) {
    b.Lathe({{0.12f, 0}, {0.19f, 0.1f}, {0.235f, 0.23f}, {0.23f, 0.34f}, {0.17f, 0.42f}, {0.1f, 0.45f}, {0.1f, 0.5f}},
            kDarkWood, 12)
        .Gradient(Rgb(0x9C6238), Rgb(0x52281A))
        .Gloss();
    // A cloth tied over the mouth, and a paper label.
    b.Lathe({{0.175f, 0.43f}, {0.11f, 0.49f}, {0.14f, 0.55f}, {0.09f, 0.595f}, {0, 0.605f}}, kRed, 12)
        .Warp(Ribs(6, 0.14f));
    b.Cylinder(0.118f, 0.022f, kGold, 10).At(0, 0.49f, 0);
    // The turned box ends at z = 0.24, and the gold sign lies at 0.243. The sign's outline is one
    // half, closed by the mirror.
    b.Box({0.2f, 0.2f, 0.05f}, kRed).Turn(0, 0, 45).At(0, 0.26f, 0.215f);
    b.Sheet(MirroredOutline({{0, -0.07f},
                             {0.04f, -0.07f},
                             {0.012f, -0.05f},
                             {0.012f, -0.015f},
                             {0.05f, 0.01f},
                             {0.06f, 0.06f},
                             {0, 0.06f}}),
            kGold)
        .At(0, 0.26f, 0.243f);
}

}  // namespace corvenly::toybox
