/*
 * Builds five toy shotguns, one function per gun, by adding coloured shapes to the `Gunsmith` it
 * is given. Positions are x to the side, y up and z towards the muzzle; flat outlines are written
 * as (z, y) pairs and `Spun` profiles as (radius, z). Calls chained to a shape colour, place or
 * copy that shape, and `MirrorX` supplies its twin on the other side. Guns without a `Nozzle` name
 * their front end with `MuzzleAt`, which has to follow any change to the barrel's length.
 */
#include <array>

#include "content/models/weapons/Gunsmith.h"

namespace corvenly::models {

using namespace toy;

void PumpShotgun(Gunsmith& g) {
    g.Grip(kNavy, kYellow);
    g.Stock(kBlue, kYellow);
    g.Slab({{-0.07f, 0.06f}, {0.2f, 0.035f}, {0.2f, 0.178f}, {-0.02f, 0.178f}, {-0.07f, 0.15f}}, 0.09f, kRed);
    // Spare shells on the side of the body, whose half width is 0.045. Each stands upright, 0.07
    // tall about y 0.115, and the band over its lowest 0.02 is the cream base. The row runs z
    // 0.06, 0.096, 0.132.
    g.shapes()
        .Cylinder(0.013f, 0.07f, kYellow, 6)
        .Band(-0.035f, -0.015f, kCream)
        .At(0.048f, 0.115f, 0.06f)
        .Repeat(3, {0, 0, 0.036f})
        .MirrorX();
    g.Pipe(0.2f, 0.56f, 0.035f, kCream).Band(0.47f, 0.49f, kRed);
    g.Pipe(0.2f, 0.51f, 0.021f, kNavy, 0.058f);
    g.Nozzle(0.6f, 0.05f, kRed);
    g.Sights(0, 0.575f, 0.204f, kYellow);
    g.Pump(0.28f, 0.46f, kBlue, kYellow);
}

void TwinShotgun(Gunsmith& g) {
    g.Grip(kWalnut, kGold);
    g.Stock(kWalnut, kLeaf);
    g.Block({-0.07f, 0.06f}, {0.14f, 0.17f}, 0.118f, kGold);
    g.Badge(StarOutline(0.036f, 0.022f, 8), {0.04f, 0.115f}, 0.059f, kLeaf);
    // One barrel is spun, moved 0.036 aside and mirrored. The centres lie 0.072 apart, so the
    // tubes of radius 0.034 leave a gap of 0.004, while the muzzle rings of radius 0.043 merge.
    g.Spun({{0.034f, 0.13f}, {0.034f, 0.52f}, {0.043f, 0.54f}, {0.043f, 0.57f}}, kLeaf)
        .Band(0.3f, 0.325f, kGold)
        .Band(0.52f, 0.57f, kGold)
        .At(0.036f, 0.005f, 0)
        .MirrorX();
    // The corks start at z 0.57, where the barrels end, and reach 0.63, the value passed to
    // `MuzzleAt` below.
    g.Spun({{0.026f, 0.57f}, {0.036f, 0.63f}}, kCork).At(0.038f, 0.005f, 0).Gloss(0).MirrorX();
    // Each string starts on its cork, sags below the barrel and returns to it further back.
    const auto string =
        CurvePath({{0.038f, 0.1f, 0.61f}, {0.03f, 0, 0.54f}, {0.02f, 0.01f, 0.45f}, {0.02f, 0.08f, 0.39f}});
    g.shapes().Tube(string, 0.005f, kRed, 4).MirrorX();
    g.MuzzleAt(0.63f);
    g.Sights(-0.03f, 0.54f, 0.195f, kRed);
    g.Action(0.04f, [&] { g.Slab({{0.15f, 0.11f}, {0.15f, 0.05f}, {0.34f, 0.06f}, {0.41f, 0.11f}}, 0.11f, kWalnut); });
}

void TrumpetShotgun(Gunsmith& g) {
    g.Grip(kPurple, kGold);
    g.Stock(kPurple, kGold);
    g.Block({-0.07f, 0.065f}, {0.11f, 0.172f}, 0.084f, kCream);
    g.Badge(CircleOutline(0.018f, 8), {0.01f, 0.1f}, 0.042f, kPurple);
    // The note's stem is drawn relative to z 0.02 and is 0.008 wide, so its front edge at 0.028
    // meets the rim of the round head: 0.01 + 0.018.
    g.Badge({{0, 0}, {0.008f, 0}, {0.008f, 0.035f}, {0.028f, 0.03f}, {0.02f, 0.048f}, {0, 0.056f}}, {0.02f, 0.1f},
            0.042f, kPurple);
    g.Spun({{0.028f, 0.1f}, {0.03f, 0.38f}, {0.042f, 0.48f}, {0.066f, 0.55f}, {0.104f, 0.585f}, {0.104f, 0.6f}}, kGold,
           Gunsmith::kBore, 14)
        .Gloss();
    // The two discs lie 0.001 and 0.002 in front of the bell's rim at 0.6. In one plane they would
    // fight over the same pixels.
    g.shapes().Disc(0.092f, kOrange, 14).At(0, 0.12f, 0.601f);
    g.shapes().Disc(0.045f, kInk).At(0, 0.12f, 0.602f);
    g.shapes().Cylinder(0.015f, 0.17f, kSteel, 6).At(0, 0.1f, 0.2f).Gloss().Repeat(3, {0, 0, 0.045f});
    g.shapes().Cylinder(0.02f, 0.016f, kRose, 8).At(0, 0.19f, 0.2f).Repeat(3, {0, 0, 0.045f});
    g.MuzzleAt(0.6f);
    g.Sights(-0.03f, 0.575f, 0.238f, kRose);
    g.Action(0.05f, [&] {
        const auto loop = CurvePath({{0, 0.11f, 0.36f},
                                     {0, 0.07f, 0.44f},
                                     {0, 0.01f, 0.4f},
                                     {0, 0.005f, 0.22f},
                                     {0, 0.05f, 0.16f},
                                     {0, 0.11f, 0.18f}});
        g.shapes().Tube(loop, 0.016f, kGold).Gloss();
    });
}

void SharkShotgun(Gunsmith& g) {
    g.Grip(kNavy, kOrange);
    g.Spun({{0.02f, -0.22f}, {0.046f, -0.08f}, {0.07f, 0.12f}, {0.076f, 0.3f}, {0.064f, 0.44f}}, kBlue)
        .Band(0.02f, 0.1f, kCream, kForward);
    // The tail takes the place of a stock, which this gun does not add.
    g.Slab({{-0.17f, 0.12f}, {-0.25f, 0.19f}, {-0.33f, 0.21f}, {-0.275f, 0.115f}, {-0.32f, 0}, {-0.24f, 0.05f}}, 0.034f,
           kNavy);
    g.Slab({{0.4f, 0.12f}, {0.58f, 0.138f}, {0.61f, 0.165f}, {0.52f, 0.19f}, {0.4f, 0.188f}}, 0.112f, kBlue);
    g.Slab({{0.4f, 0.12f}, {0.4f, 0.052f}, {0.54f, 0.025f}, {0.56f, 0.052f}, {0.46f, 0.08f}}, 0.1f, kCream);
    // The cones are turned over to point down. Each step of 0.034 forward also rises 0.003, which
    // keeps the teeth along the sloping lower edge of the upper jaw.
    g.shapes()
        .Cone(0.014f, 0.036f, kWhite, 4)
        .Turn(180, 0, 0)
        .At(0.04f, 0.115f, 0.49f)
        .Repeat(3, {0, 0.003f, 0.034f})
        .MirrorX();
    g.Pipe(0.43f, 0.56f, 0.028f, kRed, 0.1f);
    g.Eyes({0.052f, 0.165f, 0.46f}, 0.021f);
    g.Slab({{0.29f, 0.18f}, {0.22f, 0.232f}, {0.15f, 0.24f}, {0.17f, 0.18f}}, 0.022f, kNavy);
    // Each box runs through the whole body, so a single one makes the gill slits of both sides.
    g.shapes().Box({0.148f, 0.05f, 0.007f}, kNavy).Turn(14, 0, 0).At(0, 0.13f, 0.3f).Repeat(3, {0, 0, 0.022f});
    g.Slab({{0.06f, 0}, {-0.07f, -0.11f}, {-0.04f, 0}}, 0.016f, kNavy).Turn(0, 0, 50).At(0.06f, 0.1f, 0.24f).MirrorX();
    g.MuzzleAt(0.58f);
    g.Sights(0, 0.175f, 0.25f, kOrange);
    g.Pump(0.22f, 0.38f, kOrange, kCream);
}

void FireworkShotgun(Gunsmith& g) {
    g.Grip(kInk, kRed);
    g.Stock(kNavy, kGold);
    g.Badge(StarOutline(0.036f, 0.016f), {-0.235f, 0.085f}, 0.033f, kGold);
    g.Spun({{0.03f, -0.09f}, {0.066f, -0.03f}, {0.076f, 0.14f}, {0.084f, 0.15f}, {0.084f, 0.19f}}, kNavy)
        .Band(0.14f, 0.19f, kGold);
    g.Badge(StarOutline(0.04f, 0.014f, 8), {0.06f, 0.12f}, 0.074f, kYellow);
    constexpr std::array kRockets{kRed, kLime, kRose};
    for (int i = 0; i < 3; ++i) {
        // Rocket centres sit 0.044 from the bore at 0, 120 and 240 degrees, the first straight
        // above it. `at` already contains the bore's height, which is why `Spun` gets height 0
        // below; otherwise it would count twice.
        const Vec3 at = Euler(0, 0, 120.0f * i) * Vec3(0, 0.044f, 0) + Vec3(0, Gunsmith::kBore, 0);
        g.Spun({{0.036f, 0.19f}, {0.036f, 0.54f}, {0.047f, 0.54f}, {0, 0.65f}}, kRockets[i], 0, 8)
            .Band(0.25f, 0.28f, kCream)
            .Band(0.46f, 0.49f, kCream)
            .Band(0.539f, 0.65f, i == 0 ? kGold : kBlue)
            .At(at);
    }
    // The collar's radius of 0.086 encloses all three rockets, which reach 0.044 + 0.036 = 0.08
    // from the bore.
    g.Pipe(0.355f, 0.39f, 0.086f, kGold);
    g.MuzzleAt(0.65f);
    g.Sights(0, 0.372f, 0.23f, kOrange);
    g.Action(0.06f, [&] { g.Block({0.3f, -0.07f}, {0.355f, 0.08f}, 0.052f, kRed).Band(-0.02f, 0, kGold); });
}

}  // namespace corvenly::models
