/*
 * Plans a harvest farm by filling a Scenery with props. Local builders return meshes that stand on
 * their origin, and Farm sets light and sky, lays the ground, then places things from the fence
 * out to the far hills. Meshes needed by several calls, such as the bale and the trees, are built
 * once and shared. Litter, Scatter and Clouds draw from the Scenery's one random stream, so
 * adding, removing or reordering such a call changes what later ones place. The cobbles have their
 * own stream and leave that one alone.
 */
#include "content/environments/Props.h"

namespace corvenly::scenery {
namespace {

constexpr Color kStraw = Rgb(0xF5C84E);
constexpr Color kBarnRed = Rgb(0xD2453A);
constexpr Color kRust = Rgb(0xE8642C);

/// Ploughed strips that run towards the barn, on both sides of a cobbled path.
void PaintFields(MeshBuilder& b) {
    Strip(b, {-120, -110}, {120, -17}, kStraw);
    // The strips start 1.9 from the middle of the path and are 0.84 wide, so their inner edge at
    // 1.48 clears the path's edge at 0.9. Multiplying the step by `side` makes the rows run
    // outwards on both sides. The darker furrow needs layer 2 to show on top of its strip on layer
    // 1.
    for (float side : {-1.0f, 1.0f}) {
        const float x = kLookout.x + side * 1.9f;
        Strip(b, {x - 0.42f, -13}, {x + 0.42f, 22}, Rgb(0xA06A3C)).Repeat(12, {side * 1.5f, 0, 0});
        Strip(b, {x - 0.1f, -13}, {x + 0.1f, 22}, Rgb(0x86552F), 2).Repeat(12, {side * 1.5f, 0, 0});
    }
    Strip(b, {-0.9f, -17}, {0.9f, 26}, Rgb(0xCFA66B), 2).At(kLookout.x, 0, 0);
    RandomStream random(4);
    // Cobbles lie in three columns, at -0.54, 0 and 0.54 from the middle. Neighbours in a column
    // are 3 * 0.185 = 0.555 apart, more than the widest stone, 0.52, so they don't overlap.
    // Sideways a stone reaches 0.54 + 0.07 + 0.26 = 0.87 at most, inside the path's 0.9.
    for (int i = 0; i < 80; ++i) {
        const Vec3 at{kLookout.x + (i % 3 - 1) * 0.54f + random.Range(-0.07f, 0.07f), 0, 8 + i * 0.185f};
        Decal(b, CircleOutline(random.Range(0.2f, 0.26f), 7), Lerp(Rgb(0xF0DDB8), Rgb(0xE0C496), random.Value()), 3)
            .Turn(0, i * 50.0f, 0)
            .At(at);
    }
}

MeshPtr Barn() {
    return BuildMesh([](MeshBuilder& b) {
        b.Extrude(MirroredOutline({{0, 0}, {4, 0}, {4, 4}, {2.7f, 6.6f}, {0, 8}}), 7, kBarnRed);
        b.Extrude(MirroredOutline({{0, 7.9f}, {2.65f, 6.5f}, {4.2f, 3.5f}, {4.6f, 3.7f}, {2.95f, 6.9f}, {0, 8.45f}}),
                  7.6f, kCream);
        Patch(b, {3.8f, 3.6f}, kCream).At(0, 1.8f, 3.53f);
        Patch(b, {3.3f, 3.1f}, kBarnRed.Shaded(0.8f)).At(0, 1.8f, 3.56f);
        // The panel of 3.3 by 3.1 has its diagonal about 46.8 degrees from upright, hence 47; the
        // mirrored copy completes the cross. The door's patches step forward from 3.53 to 3.6, as
        // surfaces in one plane would flicker.
        Patch(b, {0.26f, 4.5f}, kCream).Turn(0, 0, 47).At(0, 1.8f, 3.6f).MirrorX();
        b.Disc(0.9f, kCream).At(0, 5.5f, 3.53f);
        b.Disc(0.65f, kInk).At(0, 5.5f, 3.57f);
        b.Cylinder(1.7f, 9, Rgb(0xB8CBDC), 12).Band(-1.6f, -1.3f, kCream).Band(1.6f, 1.9f, kCream).At(6.2f, 4.5f, 0);
        b.Dome(1.8f, kTeal, 12).At(6.2f, 9, 0);
    });
}

// Tower and sails are separate props because a spin turns a whole prop.
void AddWindmill(Scenery& s, Vec3 position, float scale) {
    const MeshPtr tower = BuildMesh([](MeshBuilder& b) {
        b.Frustum(2.6f, 1.6f, 9, kCream, 8).Flat().Band(-4.5f, -3, Rgb(0xB89A88)).At(0, 4.5f, 0);
        b.Dome(2, kBarnRed, 8).Scale(1, 1.2f, 1).At(0, 9, 0);
        Patch(b, {0.8f, 1.2f}, kNavy).At(0, 4.6f, 2.25f);
    });
    const MeshPtr sails = BuildMesh([](MeshBuilder& b) {
        b.Box({0.24f, 6.5f, 0.2f}, kDarkWood).At(0, 3.25f, 0).Around(4, kForward);
        Patch(b, {1.5f, 4.8f}, kWhite)
            .Band(-0.9f, -0.75f, kWood)
            .Band(0.75f, 0.9f, kWood)
            .At(0.85f, 4, 0)
            .Glow(0.4f)
            .Around(4, kForward);
        b.Disc(0.5f, kBarnRed, 8).At(0, 0, 0.2f);
    });
    // The hub's offset is turned and scaled like the tower, so it stays at the front of the cap:
    // at scale 1.35 it is 12.69 up and about 3.65 forward. That offset runs towards the player, so
    // the sails get the same facing from their own Place.
    const Quat facing = s.Place(tower, position, scale).rotation;
    s.Place(sails, position + facing * Vec3(0, 9.4f, 2.7f) * scale, scale).Spin(kForward, 14);
}

MeshPtr HayBale() {
    return BuildMesh([](MeshBuilder& b) {
        b.Cylinder(0.9f, 1.4f, kStraw, 12).Along(kForward).At(0, 0.85f, 0);
        toybox::Bullseye(b, 0.75f, {kGold.Shaded(0.85f), kStraw, kGold.Shaded(0.85f), kStraw}, 10).At(0, 0.85f, 0.71f);
    });
}

MeshPtr Sunflower() {
    return BuildMesh([](MeshBuilder& b) {
        b.Rod({}, {0, 2, 0}, 0.04f, kLeaf, 3);
        b.Sheet({{0, 0}, {0.35f, 0.05f}, {0.55f, 0.35f}, {0.15f, 0.3f}}, kLeaf).At(0, 0.9f, 0).MirrorX();
        b.Sheet(StarOutline(0.5f, 0.3f, 11), kYellow).At(0, 2.1f, 0.06f).Glow(0.5f);
        b.Disc(0.22f, kDarkWood, 8).At(0, 2.1f, 0.08f);
    });
}

MeshPtr FallenLeaf(Color color) {
    return BuildMesh([&](MeshBuilder& b) {
        Decal(
            b,
            MirroredOutline({{0, -0.1f}, {0.09f, -0.05f}, {0.05f, -0.02f}, {0.11f, 0.05f}, {0.04f, 0.04f}, {0, 0.14f}}),
            color, 4);
    });
}

}  // namespace

void Farm(Scenery& s) {
    s.look.towardsSun = {-0.75f, 0.55f, 0.6f};
    s.look.sunColor = {0.56f, 0.45f, 0.28f};
    s.look.skyFill = {0.74f, 0.72f, 0.72f};
    s.look.skyTop = Rgb(0x6BA4E0);
    // Haze and horizon share one colour, so distant hills fade into the sky without an edge.
    s.look.skyHorizon = s.look.skyBottom = s.look.fogColor = Rgb(0xFFD9A0);
    s.look.fogEnd = 300;
    s.look.shadowColor = Rgb(0x4A2050, 0.32f);
    s.Ground(Rgb(0xB4BC48), PaintFields);
    s.Litter({FallenLeaf(kRust), FallenLeaf(kGold), Tuft(Rgb(0x7FA032)), FallenLeaf(kBarnRed)}, 190);
    s.Enclose(RailFence(kCream));

    // Yaw replaces the turn towards the player, which at bearing -12 would be -12 degrees. The
    // barn therefore stands 12 degrees off, not 24.
    s.Place(Barn(), Spot(-12, 58), 1.2f).Yaw(-24);
    AddWindmill(s, Spot(11.5f, 68), 1.35f);
    AddWindmill(s, Spot(-33, 110), 1.3f);
    s.Place(Cottage(kCream, kRust, kLamplight), Spot(30, 42), 1.4f);
    s.Place(Tent(kOrange, kCream), Spot(-30, 48), 1.2f);
    s.Place(Booth(kLeaf), Spot(-39, 27));
    s.Scatter({Sunflower()}, 36, {-26, 26}, {37, 40}, {0.8f, 1.25f});
    const MeshPtr bale = HayBale();
    s.Scatter({bale}, 10, {-50, 50}, {43, 50}, {0.9f, 1.1f});
    s.Scatter({bale}, 2, {36, 44}, {23, 25}, 1);
    const std::vector trees{RoundTree(kBarnRed, kOrange), RoundTree(kOrange, kYellow),
                            RoundTree(Rgb(0xA8324E), Rgb(0xF0604A)), RoundTree(Rgb(0x7C9A30), Rgb(0xD2D04A))};
    s.Scatter(trees, 32, {-54, 54}, {72, 95}, {1.3f, 2.1f});
    s.Scatter(trees, 2, {40, 51}, {31, 35}, {1.4f, 1.7f});
    s.Scatter(trees, 2, {-51, -42}, {31, 35}, {1.4f, 1.7f});
    s.Scatter({Hill(Rgb(0xD9962E), kStraw), Hill(Rgb(0x8FA83A), Rgb(0xC4CC4E)), Hill(Rgb(0xC4622E), Rgb(0xF09A40))}, 10,
              {-58, 58}, {140, 170}, {11, 17});
    // Hills are 1 high, so the scale is their height: 26 to 36 here, enough to rise behind the
    // nearer row of 11 to 17.
    s.Scatter({Hill(Rgb(0x9A6A9A), Rgb(0x9070B0))}, 6, {-60, 60}, {225, 240}, {26, 36});
    s.Clouds(Rgb(0xFFF8E8), Rgb(0xFFC9A0), 15);
    AddHotAirBalloon(s, Spot(-10, 100, 27), 1.2f, kTeal, kCream);
    AddBirds(s, Spot(10, 70, 27), Rgb(0x5A3A4A));
    s.Drift(ParticleLook::Drop, {kRust, kGold, kBarnRed}, 0.22f, 7);
}

}  // namespace corvenly::scenery
