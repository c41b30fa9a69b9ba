/*
 * Designs seven rifles as lists of calls on a Gunsmith supplied by the caller. Each one shapes its
 * own stock and barrel, then adds a Scope, which sets the aiming point, and a Bolt, which is its
 * moving part. The muzzle comes from Nozzle where the barrel has a flared end and from MuzzleAt
 * where it ends in a point or in open rails. Finish is left to the caller.
 */
#include "content/models/weapons/Gunsmith.h"

namespace corvenly::models {

using namespace toy;

void BoothRifle(Gunsmith& g) {
    g.Grip(kWalnut, kRed);
    g.Stock(kWalnut, kRed);
    // 0.033 is half the width that Stock gives its slab, so this value has to follow any change
    // there.
    g.Badge(StarOutline(0.034f, 0.016f), {-0.235f, 0.085f}, 0.033f, kYellow);
    g.Slab({{-0.06f, 0.062f}, {0.2f, 0.05f}, {0.44f, 0.078f}, {0.47f, 0.122f}, {-0.06f, 0.122f}}, 0.078f, kWalnut);
    // One profile makes both the receiver and the barrel. It ends at z 0.73, just inside the
    // nozzle that starts at 0.72.
    g.Spun({{0.025f, -0.075f}, {0.042f, -0.05f}, {0.042f, 0.2f}, {0.024f, 0.24f}, {0.021f, 0.73f}}, kBlue, 0.124f)
        .Band(0.17f, 0.2f, kYellow);
    // Wider than the wood and taller than the barrel, this block wraps around both like a clasp.
    g.Block({0.35f, 0.062f}, {0.385f, 0.156f}, 0.088f, kYellow);
    g.Nozzle(0.77f, 0.036f, kRed);
    g.Scope(-0.06f, 0.25f, 0.046f, kRed, kCream);
    g.Bolt(0.03f, kYellow);
}

void PencilRifle(Gunsmith& g) {
    g.Grip(kTeal, kRose);
    // Six sides with six sectors colour the faces alternately, and flat shading keeps the edges of
    // the pencil crisp.
    g.Spun({{0.048f, -0.16f}, {0.048f, 0.6f}}, kYellow, Gunsmith::kBore, 6).Flat().Sectors(6, {kYellow, kGold});
    // The cone picks up where the shaft ends, at z 0.6, and the muzzle below is set to its tip at
    // 0.8.
    g.Spun({{0.047f, 0.6f}, {0.004f, 0.8f}}, kCork, Gunsmith::kBore, 6).Band(0.73f, 0.8f, kInk);
    g.Pipe(-0.225f, -0.15f, 0.053f, kSteel).Band(-0.195f, -0.18f, kLeaf);
    g.Spun({{0.03f, -0.31f}, {0.049f, -0.295f}, {0.049f, -0.225f}}, kRose);
    g.Slab({{0.15f, 0.09f}, {0.15f, -0.07f}, {0.42f, 0.09f}}, 0.036f, kBlue);
    // These points are relative to (0.185, 0.05), which keeps the small triangle within the larger
    // one. 0.018 is half the thickness of the slab.
    g.Badge({{0, 0}, {0, -0.055f}, {0.095f, 0}}, {0.185f, 0.05f}, 0.018f, kIce);
    g.Block({0.46f, 0.062f}, {0.55f, 0.178f}, 0.112f, kRed);
    g.MuzzleAt(0.8f);
    g.Scope(-0.06f, 0.26f, 0.042f, kTeal, kCream);
    g.Bolt(0.03f, kRed);
}

void CandyRifle(Gunsmith& g) {
    g.Grip(kRose, kCream);
    const auto hook = CurvePath(
        {{0, 0.12f, -0.05f}, {0, 0.125f, -0.22f}, {0, 0.07f, -0.3f}, {0, -0.01f, -0.27f}, {0, -0.02f, -0.19f}});
    // Stripes are 1/18 wide, about 0.056, measured along z + y so that they slant. Rounding down
    // rather than towards zero keeps the stripe next to zero from doubling in width. Negative odd
    // numbers give a remainder of -1, which still counts as red: -0.03 * 18 is -0.54, which rounds
    // down to -1.
    const auto stripes = [](Vec3 at) { return int(std::floor((at.z + at.y) * 18)) % 2 ? kRed : kCream; };
    g.shapes().Tube(hook, 0.032f, kRed, 8).PaintFaces(stripes).Gloss();
    g.Block({-0.08f, 0.065f}, {0.22f, 0.172f}, 0.086f, kTeal).Band(0.025f, 0.06f, kCream);
    MeshPart barrel = g.Spun({{0.029f, 0.22f}, {0.029f, 0.74f}}, kCream, 0, 8).At(0, Gunsmith::kBore, 0);
    // The tilted axis makes the stripes wind across the barrel at a slant. Each is 0.04 wide with
    // a gap of 0.04, and the last covers 0.52 to 0.56 along that axis.
    for (int i = 0; i < 5; ++i) barrel.Band(0.2f + 0.08f * i, 0.24f + 0.08f * i, kRed, Normalized(Vec3(0, 1, 0.6f)));
    g.shapes()
        .Lathe({{0, -0.032f}, {0.074f, -0.018f}, {0.074f, 0.018f}, {0, 0.032f}}, kRose, 12)
        .Sectors(12, {kRose, kCream})
        .Along(kRight)
        .At(0, 0.01f, 0.21f)
        .Gloss();
    g.Nozzle(0.78f, 0.044f, kLime);
    g.Scope(-0.06f, 0.25f, 0.048f, kRose, kYellow);
    g.Bolt(0.03f, kLime);
}

void CarrotRifle(Gunsmith& g) {
    g.Grip(kWalnut, kLime);
    MeshPart root = g.Spun({{0.03f, -0.11f}, {0.064f, -0.08f}, {0.07f, 0}, {0.052f, 0.35f}, {0.018f, 0.74f}}, kOrange);
    for (float z : {0.1f, 0.27f, 0.42f, 0.56f}) root.Band(z, z + 0.012f, Rgb(0xD95A12));
    // The leaves stand in for a stock, fanned at 12, -13 and -38 degrees from slightly raised to
    // drooping. They turn about their shared root at the origin before being moved to the back of
    // the carrot. Each is 0.008 thinner than the last, so their flanks don't share a plane where
    // they overlap.
    for (int leaf = 0; leaf < 3; ++leaf)
        g.Slab({{0, 0}, {-0.12f, 0.032f}, {-0.2f, 0.03f}, {-0.24f, 0}, {-0.2f, -0.03f}, {-0.12f, -0.03f}},
               0.05f - 0.008f * leaf, leaf == 1 ? kLime : kLeaf)
            .Turn(12 - 25.0f * leaf, 0, 0)
            .At(0, 0.12f, -0.08f);
    g.shapes().Rod({0.015f, 0.1f, 0.45f}, {0.06f, -0.04f, 0.5f}, 0.011f, kLeaf).MirrorX();
    // The foot repeats the end point of the rod above, so the two must move together.
    g.shapes().Sphere(0.02f, kLime, 6).At(0.06f, -0.04f, 0.5f).MirrorX();
    g.Nozzle(0.78f, 0.03f, kLime);
    g.Scope(-0.05f, 0.26f, 0.046f, kCream, kRose);
    g.shapes().Ellipsoid({0.012f, 0.055f, 0.02f}, kCream, 6).Turn(-20, 0, -16).At(0.036f, 0.325f, 0.2f).MirrorX();
    g.Bolt(0.03f, kLime);
}

void FrostRifle(Gunsmith& g) {
    g.Grip(kNavy, kIce);
    g.Slab({{-0.05f, 0.16f}, {-0.33f, 0.18f}, {-0.28f, 0.1f}, {-0.34f, -0.03f}, {-0.2f, 0.06f}, {-0.05f, 0.075f}},
           0.06f, kBlue)
        .Gradient(kIce, kBlue, kRight);
    g.Slab({{-0.08f, 0.068f}, {0.18f, 0.045f}, {0.32f, 0.085f}, {0.34f, 0.15f}, {0.24f, 0.18f}, {-0.08f, 0.17f}}, 0.09f,
           kWhite);
    g.Badge(StarOutline(0.046f, 0.014f, 6), {0.18f, 0.115f}, 0.045f, kBlue);
    // The radius falls to zero at z 0.83, where MuzzleAt puts the muzzle.
    g.Spun({{0.03f, 0.3f}, {0.056f, 0.42f}, {0.03f, 0.7f}, {0, 0.83f}}, kIce, Gunsmith::kBore, 5)
        .Flat()
        .Gradient(kBlue, kIce)
        .Gloss()
        .Glow(0.35f);
    g.shapes()
        .Lathe({{0.01f, 0}, {0.022f, 0.08f}, {0, 0.17f}}, kIce, 4)
        .Flat()
        .Turn(62, 0, 0)
        .At(0, 0.135f, 0.31f)
        .Gloss()
        .Glow(0.35f)
        .Around(4, kForward, {0, Gunsmith::kBore, 0});
    // Going forward, each icicle is 0.035 shorter and sits 0.02 higher, following the underside of
    // the slab as it climbs from y 0.045 to 0.085.
    for (int i = 0; i < 3; ++i)
        g.shapes()
            .Cone(0.02f, 0.15f - 0.035f * i, kIce, 5)
            .Flat()
            .Turn(180, 0, 0)
            .At(0, 0.02f * i - 0.01f, 0.17f + 0.042f * i);
    g.MuzzleAt(0.83f);
    g.Scope(-0.06f, 0.25f, 0.044f, kNavy, kIce);
    g.Bolt(0.03f, kBlue);
}

void ThunderRifle(Gunsmith& g) {
    g.Grip(kPurple, kYellow);
    g.Slab({{-0.05f, 0.16f},
            {-0.2f, 0.16f},
            {-0.18f, 0.115f},
            {-0.34f, 0.13f},
            {-0.32f, -0.03f},
            {-0.26f, 0.06f},
            {-0.05f, 0.07f}},
           0.056f, kYellow);
    g.Slab({{-0.08f, 0.065f}, {0.24f, 0.05f}, {0.3f, 0.12f}, {0.24f, 0.185f}, {-0.08f, 0.175f}}, 0.096f, kInk);
    g.Badge(
        {{-0.09f, 0.02f}, {0.01f, 0.034f}, {0.005f, 0.008f}, {0.09f, -0.02f}, {-0.015f, -0.032f}, {-0.01f, -0.004f}},
        {0.14f, 0.118f}, 0.048f, kYellow);
    // The outline is drawn about y 0, so changing the sign of `side` reflects the rail across that
    // line. Only then is it raised to the barrel's height.
    for (float side : {-1.0f, 1.0f})
        g.Slab({{0.24f, 0.03f * side}, {0.82f, 0.022f * side}, {0.72f, 0.06f * side}, {0.24f, 0.066f * side}}, 0.044f,
               kPurple)
            .At(0, Gunsmith::kBore, 0);
    // With a radius of 0.014 the glowing rod fits between the rails, whose inner edges stay at
    // least 0.022 from the centre.
    g.Pipe(0.28f, 0.74f, 0.014f, kIce).Glow();
    g.shapes()
        .Torus(0.066f, 0.013f, kTeal, 8, 4)
        .Along(kForward)
        .At(0, 0.12f, 0.38f)
        .Glow(0.7f)
        .Repeat(3, {0, 0, 0.1f});
    // Its top at y 0.09 is buried in the receiver, and its bottom comes to -0.05.
    g.Magazine(0.15f, 0.13f, kTeal, kYellow);
    g.MuzzleAt(0.8f);
    g.Scope(-0.06f, 0.26f, 0.042f, kInk, kYellow);
    g.Bolt(0, kTeal);
}

void RoyalRifle(Gunsmith& g) {
    g.Grip(kRed, kGold);
    g.Stock(kRed, kGold);
    // Only the right half of the crown is listed. It starts and ends on the middle line, so the
    // mirrored half joins it without a gap.
    g.Badge(MirroredOutline({{0, -0.022f}, {0.032f, -0.022f}, {0.042f, 0.024f}, {0.018f, 0.004f}, {0, 0.032f}}),
            {-0.235f, 0.088f}, 0.033f, kGold);
    g.Slab({{-0.07f, 0.062f}, {0.2f, 0.045f}, {0.38f, 0.08f}, {0.4f, 0.15f}, {0.2f, 0.18f}, {-0.07f, 0.17f}}, 0.09f,
           kGold)
        .Gloss();
    g.shapes().Ellipsoid({0.06f, 0.03f, 0.04f}, kRed, 6).Flat().At(0, 0.115f, 0.12f).Gloss().Glow(0.3f);
    g.Slab({{0.08f, 0},
            {0.04f, 0.06f},
            {-0.12f, 0.115f},
            {-0.08f, 0.07f},
            {-0.11f, 0.058f},
            {-0.06f, 0.03f},
            {-0.08f, 0.015f},
            {0, -0.02f}},
           0.014f, kWhite)
        .Turn(0, 0, -32)
        .At(0.052f, 0.115f, 0.31f)
        .MirrorX();
    // The barrel begins at z 0.38, inside the receiver that ends at 0.4, and it reaches 0.74 to
    // overlap the nozzle.
    g.Spun({{0.034f, 0.38f}, {0.026f, 0.74f}}, kCream)
        .Band(0.46f, 0.49f, kGold)
        .Band(0.52f, 0.6f, kRed)
        .Band(0.63f, 0.66f, kGold);
    g.Nozzle(0.78f, 0.048f, kGold);
    g.shapes()
        .Cone(0.018f, 0.07f, kGold, 4)
        .Turn(76, 0, 0)
        .At(0, 0.165f, 0.8f)
        .Gloss()
        .Around(6, kForward, {0, Gunsmith::kBore, 0});
    g.Scope(-0.06f, 0.25f, 0.05f, kPurple, kGold);
    g.Bolt(0.01f, kTeal);
}

}  // namespace corvenly::models
