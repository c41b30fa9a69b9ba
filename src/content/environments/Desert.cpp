/*
 * Lays out a desert town by setting the light, painting a trail and railway on the ground, and
 * placing meshes from near to far. The local builders make the cactus, mesa, shop, water tower and
 * wagon, and Desert gives them position, size and motion. Sizes are set at two levels: a builder
 * fixes the proportions, and the scale given on placing sets the final size.
 */
#include "content/environments/Props.h"

namespace corvenly::scenery {
namespace {

constexpr Color kCactus = Rgb(0x4DB05A);

void PaintTrail(MeshBuilder& b) {
    Blots(b, Rgb(0xE8A55E), 44, {0.7f, 1.5f}, 5);
    Strip(b, {-1.3f, -60}, {1.3f, 26}, Rgb(0xFAD293), 2).At(kLookout.x, 0, 0);
    for (float side : {-1.0f, 1.0f})
        Strip(b, {-0.08f, -60}, {0.08f, 26}, Rgb(0xE3AC69), 3).At(kLookout.x + side * 0.7f, 0, 0);
    // A railway crosses in front of the first line.
    Strip(b, {-30, 10.1f}, {30, 11.7f}, Rgb(0xC79A78), 4);
    // The sleepers start at x = -14 and the fiftieth ends near 15.7, so they cover only the middle
    // of the bed, which runs from -30 to 30.
    Strip(b, {-14, 10.2f}, {-13.74f, 11.6f}, kDarkWood, 5).Repeat(50, {0.6f, 0, 0});
    // The rails lie at z = 10.5 and 11.3, each 0.4 from the bed's middle at 10.9. Moving the bed
    // means moving the sleepers and rails with it.
    b.Box({60, 0.05f, 0.08f}, toybox::kSteel).At(0, 0.04f, 10.5f).Repeat(2, {0, 0, 0.8f});
}

MeshPtr Cactus() {
    return BuildMesh([](MeshBuilder& b) {
        b.Capsule(0.42f, 4.4f, kCactus).Sectors(8, {kCactus, kLeaf}).At(0, 1.8f, 0);
        for (float side : {-1.0f, 1.0f}) {
            // Gives the arms different heights: the left one leaves the trunk at 1.35 and the
            // right one at 2.05.
            const float y = 1.7f + side * 0.35f;
            b.TaperedTube({{0, y, 0},
                           {side * 0.8f, y, 0},
                           {side * 1.05f, y + 0.35f, 0},
                           {side * 1.05f, y + 1.2f, 0},
                           {side * 1.05f, y + 1.4f, 0}},
                          {0.26f, 0.26f, 0.27f, 0.27f, 0.1f}, kCactus);
        }
        b.Sphere(0.2f, kPink, 6).At(0.1f, 4.05f, 0.1f);
    });
}

/// 1 high.
MeshPtr Mesa(float width, int seed) {
    return BuildMesh([&](MeshBuilder& b) {
        // The profile starts at -0.1 so that the foot stays buried on uneven contact with the
        // ground. Because the body is 1 high, the scale on placing is its height: at 30, a width
        // of 0.6 becomes a radius of about 18 at the shoulder.
        b.Lathe({{width + 0.5f, -0.1f}, {width + 0.1f, 0.34f}, {width, 0.9f}, {width * 0.8f, 1}}, Rgb(0xE07A4A), 7)
            .Roughen(0.05f, seed)
            .Band(-1, 0.3f, Rgb(0xEFA160))
            .Band(0.5f, 0.58f, Rgb(0xF7BC84))
            .Band(0.72f, 0.82f, Rgb(0xC45F44))
            .Flat();
    });
}

/// A shop with a tall false front and a porch.
MeshPtr Storefront(Color wall, Color trim) {
    return BuildMesh([&](MeshBuilder& b) {
        const Color glass = Rgb(0x4A3A66);
        b.Box({5, 4, 4}, wall.Shaded(0.85f)).At(0, 2, -2);
        // The front is 0.3 thick and centred on z = 0, so its face is at 0.15. The sign, windows
        // and door sit at 0.17 to stay clear of that face; a thicker front needs them moved
        // forward.
        b.Extrude(MirroredOutline({{0, 0}, {2.7f, 0}, {2.7f, 5.2f}, {1.6f, 5.2f}, {1.6f, 5.9f}, {0, 6.5f}}), 0.3f,
                  wall);
        b.Sheet(RoundedOutline({2.8f, 0.9f}, 0.3f), trim).At(0, 5.1f, 0.17f);
        toybox::StarBadge(b, 0.34f, wall).At(-0.8f, 5.1f, 0.2f).Repeat(3, {0.8f, 0, 0});
        b.Box({5.8f, 0.18f, 1.7f}, trim).Turn(16, 0, 0).At(0, 2.7f, 0.9f);
        b.Box({0.16f, 2.5f, 0.16f}, kDarkWood).At(2.6f, 1.25f, 1.6f).MirrorX();
        // One pane becomes four: the repeat adds an upper one at 3.7, and the mirror copies both
        // to the other side.
        Patch(b, {0.8f, 1}, glass).At(1.6f, 1.5f, 0.17f).Repeat(2, {0, 2.2f, 0}).MirrorX();
        Patch(b, {1.2f, 2.1f}, glass).Band(-0.4f, 0.4f, kWood).At(0, 1.05f, 0.17f);
    });
}

MeshPtr WaterTower() {
    return BuildMesh([](MeshBuilder& b) {
        b.Rod({1.8f, 0, 1.8f}, {1.2f, 6, 1.2f}, 0.16f, kDarkWood, 4).Around(4);
        b.Rod({1.7f, 1, 1.7f}, {-1.3f, 5, 1.3f}, 0.09f, kDarkWood, 3).MirrorX();
        // Bands are given in the tank's own coordinates, before At moves it: the tank spans -1.5
        // to 1.5, so the upper hoop ends up at 8.3 to 8.5. The tank fills 6 to 9, between the leg
        // tops and the roof's lower edge.
        b.Cylinder(2.1f, 3, kWood, 12).Band(-1, -0.8f, kNavy).Band(0.8f, 1, kNavy).At(0, 7.5f, 0);
        b.Cone(2.5f, 1.4f, kRed, 12).At(0, 9.7f, 0);
    });
}

MeshPtr Wagon() {
    return BuildMesh([](MeshBuilder& b) {
        b.Box({3.6f, 0.8f, 1.8f}, kTeal).At(0, 1.2f, 0);
        b.Cylinder(1.05f, 3.3f, kCream).Band(-0.6f, -0.5f, kWood).Band(0.5f, 0.6f, kWood).Along(kRight).At(0, 2.1f, 0);
        const Vec3 hub{1.2f, 0.7f, 1};
        // The rim reaches 0.72 from a hub 0.7 high, so the wheel just touches the ground. The
        // three bars below run right across the hub, which makes six spokes.
        b.Torus(0.64f, 0.08f, kRed, 10, 3).Along(kForward).At(hub).MirrorX();
        b.Box({0.07f, 1.25f, 0.07f}, kWood).At(hub).Around(3, kForward, hub).MirrorX();
    });
}

}  // namespace

void Desert(Scenery& s) {
    s.look.towardsSun = {0.7f, 0.7f, 0.55f};
    s.look.sunColor = {0.52f, 0.44f, 0.32f};
    s.look.groundFill = {0.72f, 0.6f, 0.55f};
    s.look.skyTop = Rgb(0x27B2CF);
    // Fog and horizon share one colour, so distant mesas and hills fade into the sky without a
    // visible edge.
    s.look.skyHorizon = s.look.skyBottom = s.look.fogColor = Rgb(0xFFEBC0);
    s.look.fogEnd = 380;
    s.look.shadowColor = Rgb(0x6A2440, 0.32f);
    s.Ground(Rgb(0xF2B86E), PaintTrail);
    const MeshPtr pebble = BuildMesh([](MeshBuilder& b) { b.Add(Rock(Rgb(0xC9805A), 2)).Scale(0.09f); });
    s.Litter({pebble, Tuft(Rgb(0xA8A640)), pebble}, 110, 0.5f);
    s.Enclose(RailFence(Rgb(0xB97A45)));

    const MeshPtr shops[] = {Storefront(kTeal, kCream), Storefront(Rgb(0xE8604C), kCream), Storefront(kCream, kBlue),
                             Storefront(Rgb(0x9A78D8), kYellow)};
    int shop = 0;
    // The eight places use each of the four shops twice. The turn is the first coordinate pushed
    // 22 further from zero, so 10 gives 32 and -11 gives -33, and shops on opposite sides turn
    // opposite ways.
    for (Vec2 at : {Vec2(-11, 50), {10, 52}, {-4.8f, 66}, {4.4f, 70}, {-19, 45}, {19, 46}, {38, 38}, {-41, 38}})
        s.Place(shops[shop++ % 4], Spot(at.x, at.y)).Yaw(at.x > 0 ? at.x + 22 : at.x - 22);
    s.Place(WaterTower(), Spot(13.5f, 66), 1.25f);
    s.Place(Wagon(), Spot(-30, 32));
    s.Place(Tent(kOrange, kCream), Spot(28, 52), 1.2f);
    const MeshPtr cactus = Cactus();
    for (Vec2 at : {Vec2(-7.5f, 37), {6.5f, 38}, {-24, 37}, {28, 29}, {-36, 23}, {44, 21}, {-47, 28}})
        s.Place(cactus, Spot(at.x, at.y), s.random.Range(0.75f, 1.05f));
    s.Scatter({cactus}, 14, {-54, 54}, {80, 110}, {1, 1.6f});
    s.Scatter({Rock(Rgb(0xD98452), 1), Rock(Rgb(0xC46E4E), 6)}, 12, {-52, 52}, {35, 42}, {0.7f, 1.5f});
    s.Scatter({Mesa(0.6f, 1), Mesa(0.16f, 2), Mesa(0.35f, 3)}, 10, {-56, 56}, {160, 200}, {26, 42});
    s.Scatter({Hill(Rgb(0xD98C6E), Rgb(0xCC7C78))}, 6, {-60, 60}, {250, 270}, {16, 24});
    // The sun is a disc of radius 17 with 14 rays that start at 20, leaving a ring of 3 between
    // them. Disc and rays are one mesh, so the slow spin turns them together.
    s.Place(BuildMesh([](MeshBuilder& b) {
                b.Disc(17, kWhite, 24).Gradient(Rgb(0xFFE9A0), Rgb(0xFFFBE0));
                b.Sheet({{-2.6f, 20}, {2.6f, 20}, {0, 28}}, Rgb(0xFFF3BC)).Around(14, kForward);
            }),
            Spot(-10, 300, 84), 0.7f)
        .Luminous()
        .Spin(kForward, 120);
    s.Clouds(Rgb(0xFFFCF2), Rgb(0xFFDDB8), 8);
    AddHotAirBalloon(s, Spot(30, 100, 28), 1.3f, kRed, kYellow);
    AddBirds(s, Spot(7, 70, 25), Rgb(0x5A3A4A));
}

}  // namespace corvenly::scenery
