/*
 * Designs five pistols as lists of calls on a Gunsmith supplied by the caller. Fixed parts are
 * drawn straight onto the body, and one Action call per gun holds whatever slides back. Each
 * design also sets its muzzle, through Nozzle or MuzzleAt, and its aiming point through Sights.
 * None of them calls Finish, which is left to the caller.
 */
#include "content/models/weapons/Gunsmith.h"

namespace corvenly::models {

using namespace toy;

void PopPistol(Gunsmith& g) {
    g.Grip(kBlue, kYellow);
    g.Block({-0.06f, 0.058f}, {0.24f, 0.105f}, 0.07f, kBlue);
    g.Pipe(0.1f, 0.29f, 0.025f, kCream);
    g.Nozzle(0.32f, 0.039f, kYellow);
    // The barrel and nozzle stay outside this call, so they hold still while the slide moves back
    // by 0.055.
    g.Action(0.055f, [&] {
        g.Slab({{-0.075f, 0.092f}, {0.25f, 0.092f}, {0.262f, 0.14f}, {0.235f, 0.172f}, {-0.05f, 0.172f}}, 0.082f,
               kOrange);
        // At 0.086 wide against the slide's 0.082, the ridges stand 0.002 proud of each flank.
        g.shapes().Box({0.086f, 0.044f, 0.009f}, kCream).At(0, 0.132f, -0.03f).Repeat(3, {0, 0, 0.02f});
        g.Badge(StarOutline(0.028f, 0.013f), {0.16f, 0.13f}, 0.041f, kCream);
        // Drawn here, the posts ride on the slide. The aiming point in the model is a plain
        // position and keeps its rest value.
        g.Sights(-0.03f, 0.215f, 0.196f, kBlue);
    });
}

void SheriffPistol(Gunsmith& g) {
    g.Grip(kWalnut, kGold);
    g.Badge(StarOutline(0.026f, 0.013f), {-0.008f, -0.015f}, 0.031f, kGold);
    g.Slab({{-0.06f, 0.06f}, {0.15f, 0.052f}, {0.165f, 0.17f}, {0, 0.176f}, {-0.035f, 0.13f}}, 0.05f, kRed);
    // Twelve sides and twelve sectors give each face one colour, so gold and orange alternate. The
    // radius of 0.057 bulges well past the frame's half width of 0.025.
    g.Spun({{0.042f, 0.02f}, {0.057f, 0.034f}, {0.057f, 0.116f}, {0.042f, 0.13f}}, kGold, 0.112f, 12)
        .Sectors(12, {kGold, kOrange});
    g.Pipe(0.15f, 0.34f, 0.027f, kSteel).Band(0.19f, 0.205f, kGold);
    g.Pipe(0.15f, 0.27f, 0.014f, kGold, 0.08f);
    g.Nozzle(0.37f, 0.036f, kRed);
    g.Sights(0.012f, 0.34f, 0.198f, kGold);
    g.Action(0.02f, [&] {
        g.Slab({{-0.045f, 0.1f}, {-0.01f, 0.14f}, {-0.05f, 0.172f}, {-0.09f, 0.176f}, {-0.056f, 0.145f}}, 0.026f,
               kGold);
    });
}

void SplashPistol(Gunsmith& g) {
    g.Grip(kLime, kRose);
    // The zero radius of the first point closes the rear end. The front stops at z 0.3, inside the
    // nozzle that starts at 0.275.
    g.Spun({{0, -0.1f}, {0.04f, -0.085f}, {0.058f, -0.04f}, {0.058f, 0.08f}, {0.036f, 0.17f}, {0.02f, 0.3f}}, kTeal)
        .Band(-0.02f, 0.005f, kCream)
        .Band(0.2f, 0.225f, kCream);
    // The tank's top reaches y 0.095, just far enough to sink into the underside of the body.
    g.shapes().Sphere(0.06f, kIce).Band(-0.06f, 0.008f, kBlue).At(0, 0.035f, 0.19f).Gloss().Glow(0.2f);
    g.shapes().Cylinder(0.022f, 0.025f, kRose, 8).At(0, -0.03f, 0.19f);
    g.shapes()
        .Tube(CurvePath({{0.04f, 0.03f, 0.17f}, {0.074f, 0.08f, 0.11f}, {0.05f, 0.12f, 0.04f}}), 0.009f, kYellow, 5)
        .MirrorX();
    g.Nozzle(0.325f, 0.036f, kRose);
    g.Sights(-0.03f, 0.3f, 0.204f, kYellow);
    g.Action(0.03f, [&] {
        // The rod's front end at z -0.06 moves back to -0.09, still inside the body that begins at
        // -0.1, so it never pulls clear.
        g.Pipe(-0.125f, -0.06f, 0.011f, kCream);
        g.Pipe(-0.14f, -0.12f, 0.028f, kRose);
    });
}

void CometPistol(Gunsmith& g) {
    g.Grip(kNavy, kLime);
    g.Spun({{0, -0.11f}, {0.04f, -0.075f}, {0.066f, 0}, {0.06f, 0.07f}, {0.03f, 0.14f}}, kPurple, Gunsmith::kBore, 12)
        .Band(0.085f, 0.105f, kYellow);
    // 0.067 is just over the hull's widest radius of 0.066, so the flat disc clears the curve.
    g.Badge(CircleOutline(0.024f, 10), {0.015f, 0.12f}, 0.067f, kLime);
    g.shapes()
        .Extrude({{0.03f, 0}, {0.1f, -0.085f}, {0.095f, -0.125f}, {0.02f, -0.075f}}, 0.014f, kRose)
        .Turn(90, 0, 0)
        .Turn(0, 0, 30)
        .At(0, 0.12f, 0.01f)
        .MirrorX();
    g.Pipe(0.13f, 0.33f, 0.014f, kSteel);
    g.shapes().Sphere(0.031f, kRose, 8).At(0, 0.12f, 0.335f).Gloss().Glow(0.5f);
    // There is no Nozzle here to place the muzzle, so it is set by hand at the front of the ball:
    // 0.335 + 0.031 is about 0.366.
    g.MuzzleAt(0.365f);
    g.Sights(0, 0.3f, 0.21f, kYellow);
    g.Action(0.025f, [&] {
        // The rings shrink towards the front, with radii 0.05, 0.04 and 0.03 at z 0.18, 0.223 and
        // 0.266.
        for (int ring = 0; ring < 3; ++ring)
            g.shapes()
                .Torus(0.05f - 0.01f * ring, 0.012f, kLime, 10, 4)
                .Along(kForward)
                .At(0, 0.12f, 0.18f + 0.043f * ring)
                .Glow(0.5f);
    });
}

void DragonPistol(Gunsmith& g) {
    g.Grip(kInk, kGold);
    g.Spun({{0.02f, -0.09f}, {0.05f, -0.05f}, {0.05f, 0.16f}}, kRed)
        .Band(0, 0.016f, kGold)
        .Band(0.05f, 0.066f, kGold)
        .Band(0.1f, 0.116f, kGold);
    g.shapes().TaperedTube(CurvePath({{0, 0.12f, -0.07f}, {0, 0.1f, -0.13f}, {0, 0.14f, -0.17f}}), {0.03f, 0.004f},
                           kRed);
    // Both jaws start from the point (0.13, 0.125) and open forward, leaving the gap that the
    // flame fills.
    g.Slab({{0.13f, 0.125f}, {0.34f, 0.135f}, {0.345f, 0.18f}, {0.26f, 0.172f}, {0.21f, 0.195f}, {0.13f, 0.178f}},
           0.098f, kRed);
    g.Slab({{0.13f, 0.125f}, {0.14f, 0.065f}, {0.3f, 0.035f}, {0.32f, 0.066f}, {0.2f, 0.095f}}, 0.084f, kGold);
    g.shapes()
        .Cone(0.011f, 0.032f, kWhite, 4)
        .Turn(180, 0, 0)
        .At(0.034f, 0.117f, 0.25f)
        .Repeat(3, {0, 0, 0.033f})
        .MirrorX();
    g.Spun({{0.026f, 0.17f}, {0.024f, 0.29f}, {0, 0.36f}}, kOrange, 0.106f, 6).Gradient(kOrange, kYellow).Glow(0.8f);
    g.Eyes({0.044f, 0.18f, 0.215f}, 0.021f);
    g.shapes()
        .TaperedTube({{0.03f, 0.18f, 0.17f}, {0.05f, 0.215f, 0.13f}, {0.06f, 0.225f, 0.08f}}, {0.015f, 0}, kCream, 5)
        .MirrorX();
    g.MuzzleAt(0.35f);
    g.Sights(-0.03f, 0.15f, 0.212f, kGold);
    g.Action(0.03f, [&] {
        // The wing's root lies at y 0 in the outline, so the lean pivots on the root before the
        // part is moved out to the shoulder. Both wings are the moving part.
        g.Slab({{0.09f, 0}, {0.04f, 0.085f}, {-0.08f, 0.1f}, {-0.04f, 0.06f}, {-0.07f, 0.03f}, {-0.02f, 0}}, 0.012f,
               kLeaf)
            .Turn(0, 0, -38)
            .At(0.045f, 0.125f, 0)
            .MirrorX();
    });
}

}  // namespace corvenly::models
