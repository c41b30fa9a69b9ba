/*
 * Lays out a seaside scene by filling a Scenery with a look, a painted ground and placed meshes.
 * The helper functions build single meshes or paint flat shapes on the ground, and Beach calls
 * them and decides position, scale and motion. The sea is a stack of overlapping flat sheets whose
 * layer numbers decide which colour shows. Meshes used several times are built once and shared
 * between their placements.
 */
#include "content/environments/Props.h"

namespace corvenly::scenery {
namespace {

constexpr float kShore = -9;  ///< z of the waterline

/// Water from a wavy edge at `z` out to the horizon.
MeshPart Water(MeshBuilder& b, float z, float wave, Color color, int layer) {
    // The outline's second axis is minus z, so z = -9 becomes 9 and the sea reaches on to 440. The
    // edge is wavy only between x = -60 and 60. Adding z to the phase keeps neighbouring sheets
    // from having parallel waves.
    Outline edge{{-400, 440}, {-400, -z}};
    for (float x = -60; x <= 60; x += 2) edge.push_back({x, -z + wave * std::sin(x * 0.55f + z)});
    edge.insert(edge.end(), {{400, -z}, {400, 440}});
    return Decal(b, edge, color, layer);
}

void PaintShore(MeshBuilder& b) {
    Blots(b, Rgb(0xFFE9B4), 30, {0.8f, 1.6f}, 3);
    // Each sheet runs to the horizon, so a higher layer must start further out or it would hide
    // the ones below. The edges lie at z = -6, -10.5, -23 and -54, from wet sand to deep blue.
    // Layer 3 is left free here for the foam that Beach adds.
    Water(b, kShore + 3, 0.8f, Rgb(0xE8C583), 2);
    Water(b, kShore - 1.5f, 0.9f, Rgb(0x4FE0D8), 4).Glow(0.6f);
    Water(b, kShore - 14, 2, Rgb(0x25BFE0), 9).Glow(0.6f);
    Water(b, kShore - 45, 4, Rgb(0x1798DC), 16).Glow(0.6f);
    Strip(b, {-0.92f, 8}, {0.92f, 26}, Rgb(0x9A6538), 2).At(kLookout.x, 0, 0);
    // Planks are 0.36 deep but 0.41 apart, so 0.05 of the dark strip below shows as a gap. The
    // last one ends at 25.99, just inside that strip's end at 26. The remainders vary width in
    // three steps and colour in four, so the pattern repeats after 12 planks.
    for (int plank = 0; plank < 44; ++plank) {
        const float z = 8 + plank * 0.41f, half = 1 + 0.04f * (plank * 7 % 3);
        Strip(b, {-half, z}, {half, z + 0.36f}, Lerp(Rgb(0xD9985A), Rgb(0xEDB878), plank * 5 % 4 / 3.0f), 3)
            .At(kLookout.x, 0, 0);
    }
    for (int stripe = 0; stripe < 5; ++stripe)
        Strip(b, {2.6f, 9.6f + stripe * 0.36f}, {3.7f, 9.96f + stripe * 0.36f}, stripe % 2 ? kWhite : kTeal, 2);
}

MeshPtr Palm() {
    return BuildMesh([](MeshBuilder& b) {
        const Vec3 crown{1.2f, 6.5f, 0};
        b.TaperedTube(CurvePath({{}, {0.2f, 3.2f, 0}, crown}, 4), {0.34f, 0.18f}, kWood, 5).PaintFaces([](Vec3 at) {
            return int(at.y / 0.81f) % 2 ? kWood : Rgb(0xBC7F45);
        });
        // The second tier is smaller, pitched differently and turned by 30 degrees, half the 60
        // between six leaves, so it fills the gaps of the first. The trunk leans, so the copies
        // must circle the crown; about the origin they would miss the treetop.
        for (int tier = 0; tier < 2; ++tier)
            toybox::Leaf(b, 3.3f - 0.6f * tier, 1.2f, tier ? kGreen : kLeaf)
                .Turn(72 - 42.0f * tier, 30.0f * tier, 0)
                .At(crown)
                .Around(6, kUp, crown);
        b.Sphere(0.26f, kDarkWood, 6).At(crown + Vec3(0, -0.25f, 0.3f)).Around(3, kUp, crown);
    });
}

MeshPtr Parasol(Color color) {
    return BuildMesh([&](MeshBuilder& b) {
        b.Rod({}, {0, 2.6f, 0}, 0.04f, kCream, 4).Turn(0, 0, 8);
        b.Lathe({{1.5f, 1.9f}, {0.9f, 2.35f}, {0, 2.55f}}, color, 10).Sectors(10, {color, kWhite}).Turn(8, 0, 8);
        b.Sphere(0.3f, kRed, 6).Sectors(6, {kRed, kWhite, kBlue}).Turn(50, 0, 0).At(0.9f, 0.3f, 0.6f);
    });
}

MeshPtr Sailboat(Color color) {
    return BuildMesh([&](MeshBuilder& b) {
        // The keel is at -0.3 and the boats bob by 0.12, so even at the top of the swing it stays
        // 0.18 under the sea's level.
        b.Extrude({{-1.6f, -0.3f}, {1.5f, -0.3f}, {2.3f, 0.7f}, {-2, 0.7f}}, 1.2f, color).Band(0.5f, 0.7f, kWhite);
        b.Sheet({{0.1f, 1}, {0.1f, 5.4f}, {-1.2f, 3.2f}, {-1.9f, 1}}, kWhite).Band(2, 2.6f, color).Glow(0.7f);
        b.Sheet({{0.3f, 1}, {2.1f, 1}, {0.3f, 4.6f}}, kYellow).Glow(0.7f);
    });
}

MeshPtr Lighthouse() {
    return BuildMesh([](MeshBuilder& b) {
        b.Add(Rock(Rgb(0xB4A6B4), 4)).Scale(4.5f, 2.6f, 4);
        b.Add(Rock(Rgb(0x9A90A8), 9)).Scale(2.4f).At(3.6f, 0, 1.5f).MirrorX();
        b.Lathe({{2, 1}, {1.2f, 12}}, kWhite, 12).Band(3.2f, 5.4f, kRed).Band(7.6f, 9.8f, kRed).Glow(0.2f);
        b.Cylinder(1.8f, 0.5f, kNavy, 12).At(0, 12.2f, 0);
        b.Cylinder(1, 1.6f, kLamplight, 8).At(0, 13.2f, 0).Glow();
        b.Cone(1.5f, 1.6f, kRed, 12).At(0, 14.7f, 0);
    });
}

/// A pier 4 long.
MeshPtr PierSpan() {
    return BuildMesh([](MeshBuilder& b) {
        b.Box({4, 0.35f, 7}, kWood).At(0, 2, 0);
        b.Box({0.35f, 2, 0.35f}, kDarkWood).At(0, 1, 3.2f).MirrorZ();
        b.Add(PicketFence(kWhite)).At(0, 2.1f, 3.4f);
    });
}

void AddPier(Scenery& s) {
    // Deck lifts the attractions onto the planks, whose top is at 2.175. The small difference
    // sinks them slightly, so no gap shows under them. The fractions run from the head at 0 to the
    // root at 1.
    const Vec3 deck{0, 2.15f, 0}, root = Spot(-58, 78), head = Spot(-3, 80);
    s.Row(PierSpan(), head, root, 18);
    AddBigWheel(s, Lerp(head, root, 0.1f) + deck, 0.8f, kWhite);
    s.Place(Tent(kTeal, kWhite), Lerp(head, root, 0.3f) + deck, 0.9f);
    s.Place(Carousel(kOrange), Lerp(head, root, 0.48f) + deck, 0.85f).Spin(kUp, 18);
    s.Place(Tent(kPink, kWhite), Lerp(head, root, 0.68f) + deck, 0.9f);
}

}  // namespace

void Beach(Scenery& s) {
    s.look.towardsSun = {-0.4f, 0.9f, 0.5f};
    s.look.skyTop = Rgb(0x14A5F2);
    s.look.skyHorizon = s.look.skyBottom = s.look.fogColor = Rgb(0xD6FAFA);
    // Must follow the shared assignment above, which would overwrite it. Only the fog becomes
    // thinner; the sky keeps its colour.
    s.look.fogColor.a = 0.6f;
    s.look.fogEnd = 330;
    s.look.groundFill = {0.74f, 0.68f, 0.6f};
    s.Ground(Rgb(0xFADC9A), PaintShore);
    // The foam is a mesh of its own because it drifts back and forth while the painted ground
    // stays still. On layer 3 it covers the wet sand, and the turquoise sheet on layer 4 hides it
    // from about 1.5 beyond its edge.
    s.Place(BuildMesh([](MeshBuilder& b) { Water(b, kShore, 1, kWhite, 3).Glow(); }), {}).Yaw(0).Orbit(6, {0, 0, 0.9f});
    const auto starfish = [](Color color) {
        return BuildMesh([&](MeshBuilder& b) {
            b.Extrude(StarOutline(0.13f, 0.055f), 0.04f, color).Turn(90, 0, 0).At(0, 0.02f, 0);
        });
    };
    const MeshPtr shell = BuildMesh([](MeshBuilder& b) {
        b.Dome(0.07f, kWhite, 8).Sectors(8, {kWhite, kPink}).Scale(1, 0.5f, 1.2f);
    });
    s.Litter({starfish(Rgb(0xFF6B4A)), shell, starfish(kPurple), shell}, 70, 1.15f);

    AddPier(s);
    s.Place(Lighthouse(), Spot(12, 85), 1.35f);
    const MeshPtr palm = Palm();
    // The palm leans towards its own +x, so yaws of 170 and 10 make the two groups lean in nearly
    // opposite directions.
    for (Vec2 at : {Vec2(-27, 25), {-36, 22}, {-46, 26}, {27, 26}, {34, 28}, {47, 22}})
        s.Place(palm, Spot(at.x, at.y), s.random.Range(0.9f, 1.2f)).Yaw(at.x < 0 ? 170 : 10);
    s.Place(Hill(Rgb(0xFADC9A), Rgb(0x7BD052)), Spot(26, 100), 4);
    s.Scatter({palm}, 3, {22, 30}, {95, 99}, {1.6f, 2.1f});
    s.Place(Parasol(kRed), Spot(-31, 21));
    s.Place(Parasol(kBlue), Spot(32, 20));
    s.Place(Cottage(kTeal, kWhite, kCream), Spot(41, 29), 0.75f);
    s.Place(Cottage(kPink, kWhite, kCream), Spot(49, 30), 0.75f);
    s.Place(Booth(kOrange), Spot(-42, 28));
    const MeshPtr boats[] = {Sailboat(kRed), Sailboat(kNavy), Sailboat(kOrange)};
    int boat = 0;
    // The counter walks through the three hulls and wraps, giving red, navy, orange, red, navy. A
    // random phase keeps the boats from bobbing in step.
    for (Vec2 at : {Vec2(3.5f, 62), {18, 52}, {38, 75}, {-19, 48}, {0, 150}})
        s.Place(boats[boat++ % 3], Spot(at.x, at.y)).Orbit(5, {0, 0.12f, 0}, {0.15f, 0, 0}, s.random.Value());
    const MeshPtr crest = BuildMesh([](MeshBuilder& b) {
        b.Sheet({{-1, 0}, {1, 0}, {0.2f, 0.16f}, {-0.2f, 0.2f}}, kWhite).Glow();
    });
    for (int i = 0; i < 36; ++i)
        s.Place(crest, Spot(i * 2.8f - 50, s.random.Range(48.0f, 95.0f)))
            .Orbit(4, {0, 0.1f, 0}, {0.5f, 0, 0}, s.random.Value());
    s.Scatter({Hill(Rgb(0x2FA58C), Rgb(0x6BD07A))}, 4, {-56, 60}, {240, 260}, {9, 16});
    s.Clouds(kWhite, Rgb(0xCDF0FF), 14);
    AddBirds(s, Spot(4, 55, 19), kWhite);
    AddBirds(s, Spot(-32, 60, 22), kWhite);
}

}  // namespace corvenly::scenery
