/*
 * Builds five toy submachine guns in the same way as the shotguns: each function adds its shapes
 * to the `Gunsmith` it is given and keeps nothing afterwards. Many positions are tied to each
 * other only by equal numbers, such as a badge's x and half the width of the body beneath it, so a
 * changed size usually means changing its neighbours too. `MuzzleAt` is called just for the
 * carousel, the one gun here without a `Nozzle`.
 */
#include <array>

#include "content/models/weapons/Gunsmith.h"

namespace corvenly::models {

using namespace toy;

void BrickSmg(Gunsmith& g) {
    g.Grip(kNavy, kYellow);
    g.Block({-0.08f, 0.065f}, {0.27f, 0.178f}, 0.092f, kLime);
    g.Block({0.17f, 0.056f}, {0.29f, 0.186f}, 0.102f, kLeaf);
    // The bars lie on the front block, so their x of 0.051 is half its width of 0.102. The star
    // below uses 0.046 for the narrower rear block.
    for (float z : {0.2f, 0.23f, 0.26f})
        g.Badge(RoundedOutline({0.014f, 0.07f}, 0.006f, 2), {z, 0.12f}, 0.051f, kYellow);
    g.Badge(StarOutline(0.03f, 0.014f), {-0.02f, 0.12f}, 0.046f, kCream);
    g.Magazine(0.15f, 0.21f, kYellow, kOrange);
    g.WireStock(kYellow, kNavy);
    g.Pipe(0.28f, 0.38f, 0.024f, kCream);
    g.Nozzle(0.41f, 0.04f, kOrange);
    g.Sights(-0.045f, 0.255f, 0.212f, kOrange);
    g.Bolt(0.11f, kOrange);
}

void BeeSmg(Gunsmith& g) {
    g.Grip(kInk, kOrange);
    // The profile begins at radius 0, which closes the tail to a point, and the first dark band
    // colours it as the sting. The open front end is sunk into the head sphere.
    g.Spun({{0, -0.2f}, {0.02f, -0.14f}, {0.058f, -0.09f}, {0.072f, 0.02f}, {0.068f, 0.14f}, {0.04f, 0.23f}}, kYellow)
        .Band(-0.2f, -0.13f, kInk)
        .Band(-0.07f, -0.025f, kInk)
        .Band(0.03f, 0.075f, kInk)
        .Band(0.13f, 0.175f, kInk);
    g.shapes().Sphere(0.058f, kYellow).At(0, 0.12f, 0.26f).Gloss(0.5f);
    g.Eyes({0.04f, 0.145f, 0.277f}, 0.022f);
    g.shapes().Rod({0.02f, 0.16f, 0.26f}, {0.05f, 0.225f, 0.3f}, 0.005f, kInk, 4).MirrorX();
    // The ball's centre repeats the end point of the feeler above; move both together.
    g.shapes().Sphere(0.013f, kOrange, 6).At(0.05f, 0.225f, 0.3f).MirrorX();
    g.Drum({0.2f, -0.005f}, 0.075f, kOrange, kYellow);
    g.Pipe(0.3f, 0.39f, 0.02f, kInk);
    g.Nozzle(0.42f, 0.034f, kOrange);
    g.Sights(-0.03f, 0.245f, 0.214f, kOrange);
    g.Action(0.03f, [&] {
        // The wing is tilted about x, then leaned about z, and only then moved into place, so that
        // it turns about its own centre. The mirrored copy leans the other way.
        g.shapes()
            .Ellipsoid({0.008f, 0.08f, 0.04f}, kIce, 8)
            .Turn(-42, 0, 0)
            .Turn(0, 0, -35)
            .At(0.082f, 0.21f, 0.09f)
            .Gloss()
            .Glow(0.3f)
            .MirrorX();
    });
}

void BananaSmg(Gunsmith& g) {
    g.Grip(kWalnut, kYellow);
    g.Slab({{-0.08f, 0.068f}, {0.22f, 0.068f}, {0.22f, 0.175f}, {-0.04f, 0.175f}, {-0.08f, 0.145f}}, 0.084f, kTeal);
    g.Badge(RoundedOutline({0.16f, 0.022f}, 0.01f), {0.09f, 0.1f}, 0.042f, kCream);
    const auto banana = CurvePath({{0, 0.08f, 0.16f}, {0, -0.03f, 0.175f}, {0, -0.11f, 0.24f}, {0, -0.13f, 0.31f}}, 2);
    g.shapes().TaperedTube(banana, {0.032f, 0.042f, 0.04f, 0.033f, 0.011f}, kYellow).Gloss(0.4f);
    // Taking the end from the path keeps the dark tip on the banana when the curve is reshaped.
    g.shapes().Sphere(0.014f, kInk, 6).At(banana.back());
    g.Pipe(0.22f, 0.42f, 0.036f, kLime).Band(0.27f, 0.282f, kLeaf).Band(0.34f, 0.352f, kLeaf);
    g.Slab({{-0.07f, 0.12f}, {-0.16f, 0.16f}, {-0.24f, 0.14f}, {-0.3f, 0.04f}, {-0.19f, 0.035f}, {-0.11f, 0.07f}},
           0.05f, kLeaf);
    g.Badge({{0.1f, 0.03f}, {0, 0.022f}, {-0.1f, -0.03f}, {0, 0.004f}}, {-0.18f, 0.085f}, 0.025f, kLime);
    g.Nozzle(0.46f, 0.044f, kRose);
    g.Sights(-0.02f, 0.435f, 0.205f, kYellow);
    g.Bolt(0.1f, kRose);
}

void GumballSmg(Gunsmith& g) {
    g.Grip(kTeal, kCream);
    g.Slab({{-0.09f, 0.07f}, {0.28f, 0.07f}, {0.32f, 0.12f}, {0.28f, 0.175f}, {-0.05f, 0.175f}, {-0.1f, 0.13f}}, 0.09f,
           kRose)
        .Band(0.108f, 0.128f, kCream);
    constexpr std::array kFlavours{kRed, kYellow, kBlue, kLime, kPurple, kOrange};
    const Vec3 jar{0, -0.012f, 0.225f};
    g.shapes().Sphere(0.078f, kIce).At(jar).Gloss().Glow(0.25f);
    for (int i = 0; i < 6; ++i) {
        // Five gumballs form a ring about the x axis, 72 degrees apart, and the sixth sits on that
        // axis; mirroring makes twelve. Both offsets lie about 0.062 from the jar's centre, so
        // balls of radius 0.024 reach 0.086 and bulge through the 0.078 sphere, which keeps them
        // visible.
        const Vec3 spot = Euler(72.0f * i, 0, 0) * (i < 5 ? Vec3(0.045f, 0.043f, 0) : Vec3(0.062f, 0, 0));
        g.shapes().Sphere(0.024f, kFlavours[i], 6).At(jar + spot).Gloss().MirrorX();
    }
    // The lid and the foot of the jar, at 0.072 above and 0.076 below its centre. The lid's top,
    // at y 0.075, reaches into the body, which starts at 0.07, and so joins the two.
    g.shapes().Cylinder(0.046f, 0.03f, kRed, 8).At(jar + Vec3(0, 0.072f, 0)).Repeat(2, {0, -0.148f, 0});
    g.WireStock(kCream, kTeal);
    g.Pipe(0.3f, 0.38f, 0.026f, kCream);
    g.Nozzle(0.41f, 0.046f, kTeal);
    g.Sights(-0.03f, 0.255f, 0.2f, kYellow);
    g.Bolt(0.08f, kYellow);
}

void CarouselSmg(Gunsmith& g) {
    const Vec3 axle{0, Gunsmith::kBore, 0};
    g.Grip(kNavy, kGold);
    // Twelve sectors on twelve sides give each side one colour, and an even count lets cream and
    // red alternate all the way round.
    g.Spun({{0.012f, -0.15f}, {0.076f, -0.07f}, {0.076f, -0.05f}}, kCream, axle.y, 12).Sectors(12, {kCream, kRed});
    g.shapes().Sphere(0.02f, kGold, 6).At(0, axle.y, -0.155f).Gloss();
    g.Pipe(-0.05f, 0.19f, 0.066f, kPurple).Band(-0.05f, -0.03f, kGold).Band(0.165f, 0.19f, kGold);
    g.Badge(StarOutline(0.036f, 0.017f), {0.07f, 0.12f}, 0.066f, kGold);
    g.Drum({0.2f, -0.005f}, 0.068f, kRose, kGold);
    g.Sights(-0.01f, 0.17f, 0.218f, kGold);
    g.MuzzleAt(0.5f);
    g.Action(0.03f, [&] {
        const Vec3 off = axle + Vec3(0, 0.038f, 0);
        // Each barrel is 0.32 long about z 0.34, so it runs from 0.18, inside the purple housing,
        // to 0.5, the muzzle. Six of them at radius 0.038 have centres 0.038 apart, which leaves
        // 0.006 between tubes of radius 0.016. The rings below, of radius 0.062, enclose them.
        g.shapes()
            .Cylinder(0.016f, 0.32f, kSteel, 6)
            .Along(kForward)
            .At(off + Vec3(0, 0, 0.34f))
            .Gloss()
            .Around(6, kForward, axle);
        g.shapes().Disc(0.01f, kInk, 6).At(off + Vec3(0, 0, 0.501f)).Around(6, kForward, axle);
        g.Pipe(0.3f, 0.325f, 0.062f, kRed);
        g.Pipe(0.44f, 0.475f, 0.062f, kGold);
    });
}

}  // namespace corvenly::models
