/*
 * Dresses a winter scene. `Snow` sets light, sky and fog on the `Scenery` it is given, hands it
 * `PaintPond` as the painter of the ground, and then fills it with props, hills and mountains. The
 * local mesh functions return a finished `MeshPtr` and know nothing of where it will stand; place
 * and scale come from the `Place` and `Scatter` calls.
 */
#include "content/environments/Props.h"

namespace corvenly::scenery {
namespace {

constexpr Color kNeedles = Rgb(0x1F8A6E);
constexpr Color kShadedSnow = Rgb(0xD3E2FA);

/// A frozen pond round the first line, with a snowflake scratched into it, and footprints that lead there.
void PaintPond(MeshBuilder& b) {
    Blots(b, Rgb(0xDCE8FC), 40, {0.8f, 1.6f}, 8);
    // With a radius of 5.1 the rim reaches from z = 2.5 to 12.7, so the footprints, which begin at
    // 13.1, stop just short of it. If the pond moves, they have to move too.
    const Vec3 pond{kLookout.x, 0, 7.6f};
    Decal(b, CircleOutline(5.1f, 28), Rgb(0xBFDDF8), 2).At(pond);
    Decal(b, CircleOutline(4.8f, 28), kWhite, 3).Gradient(Rgb(0x6CC4F2), Rgb(0xA6E6FA)).At(pond);
    // Half of one arm, drawn from the middle line out and back to it, so that the mirrored half
    // joins without a gap. Its tip at 4.4 stays inside the ice, whose radius is 4.8.
    const Outline arm = MirroredOutline({{0, 0},
                                         {0.07f, 0},
                                         {0.07f, 2.2f},
                                         {0.8f, 2.9f},
                                         {0.7f, 3},
                                         {0.07f, 2.45f},
                                         {0.07f, 3.3f},
                                         {0.5f, 3.75f},
                                         {0.4f, 3.85f},
                                         {0.07f, 3.55f},
                                         {0, 4.4f}});
    Decal(b, arm, Rgb(0xE8F8FF), 4).At(pond).Around(6, kUp, pond);
    // Left and right prints are 0.4 apart in z, half the step of 0.8, so they alternate evenly:
    // 13.1, 13.5, 13.9 and so on.
    for (int side : {-1, 1})
        Decal(b, CircleOutline(0.075f, 8), Rgb(0xBCCFF0), 2)
            .Scale(1, 2, 1)
            .At(kLookout.x + side * 0.17f, 0, 13.3f + side * 0.2f)
            .Repeat(13, {0, 0, 0.8f});
}

MeshPtr Snowman(Color scarf) {
    return BuildMesh([&](MeshBuilder& b) {
        // The body sinks 0.2 into the ground and the head 0.26 into the body; the scarf's ring at
        // 1.72 covers that seam.
        b.Sphere(1, kSnow).At(0, 0.8f, 0).Glow(0.3f);
        b.Sphere(0.66f, kSnow).At(0, 2.2f, 0).Glow(0.3f);
        b.Torus(0.55f, 0.17f, scarf, 10, 4).At(0, 1.72f, 0);
        b.Box({0.28f, 0.7f, 0.1f}, scarf).Turn(-24, 0, 10).At(0.35f, 1.4f, 0.8f);
        b.Lathe({{0.66f, 2.68f}, {0.66f, 2.76f}, {0.4f, 2.76f}, {0.45f, 3.4f}}, kInk, 8).Band(2.8f, 2.95f, scarf);
        b.Cone(0.11f, 0.55f, kOrange, 5).Along(kForward).At(0, 2.2f, 0.85f);
        b.Disc(0.08f, kInk, 6).At(0.23f, 2.4f, 0.62f).MirrorX();
        b.Disc(0.09f, kInk, 6).At(0, 0.7f, 1.01f).Repeat(2, {0, 0.35f, 0});
        b.Rod({0.7f, 1.3f, 0}, {1.7f, 2, 0}, 0.05f, kDarkWood, 4).MirrorX();
    });
}

MeshPtr FestiveTree() {
    return BuildMesh([](MeshBuilder& b) {
        b.Add(Pine(kNeedles, Rgb(0x35AD7A)));
        b.Extrude(StarOutline(0.45f, 0.2f), 0.1f, kGold).At(0, 5.2f, 0).Glow();
        const Color baubles[] = {kRed, kGold, kPink};
        // Higher tiers are narrower and take two baubles fewer, which keeps the spacing near one
        // unit: 9 at radius 1.42, 7 at 1.06, 5 at 0.70.
        for (int tier = 0; tier < 3; ++tier)
            b.Sphere(0.13f, baubles[tier], 6)
                .At(0, 0.95f + 1.15f * tier, 1.42f - 0.36f * tier)
                .Glow(0.7f)
                .Around(9 - 2 * tier);
    });
}

MeshPtr Igloo() {
    return BuildMesh([](MeshBuilder& b) {
        b.Dome(2.2f, kSnow, 12).Band(0.6f, 0.68f, kBlue).Band(1.25f, 1.32f, kBlue).Band(1.8f, 1.85f, kBlue);
        // The tunnel is centred on z = 2 and ends at 2.7; the dark disc at 2.72 sits just in front
        // of that end and passes for an opening.
        b.Cylinder(1.1f, 1.4f, kShadedSnow).Along(kForward).At(0, 0.1f, 2);
        b.Disc(0.8f, kNavy).At(0, 0.1f, 2.72f);
    });
}

}  // namespace

void Snow(Scenery& s) {
    s.look.towardsSun = {-0.6f, 0.6f, 0.6f};
    s.look.sunColor = {0.42f, 0.37f, 0.32f};
    s.look.skyFill = {0.72f, 0.76f, 0.85f};
    s.look.groundFill = {0.68f, 0.72f, 0.82f};
    s.look.skyTop = Rgb(0x4F74E0);
    s.look.skyHorizon = s.look.skyBottom = Rgb(0xFFDDEE);
    s.look.fogColor = Rgb(0xD8DCFA, 0.75f);
    s.look.fogEnd = 300;
    s.look.shadowColor = Rgb(0x3A52C0, 0.3f);
    s.Ground(Rgb(0xF4F8FF), PaintPond);
    s.Enclose(PicketFence(Rgb(0xE0524E)));
    s.Enclose(Garland(kNavy, true));

    s.Place(FestiveTree(), Spot(11.8f, 52), 2.5f);
    s.Place(Snowman(kRed), Spot(-12.3f, 37), 1.4f);
    s.Place(Snowman(kTeal), Spot(36, 23));
    s.Place(Castle(Rgb(0xBDE4FF), kPurple), Spot(-11, 105), 1.9f);
    s.Place(Cottage(Rgb(0xC9553F), kSnow, kLamplight), Spot(2, 54), 1.1f);
    s.Place(Cottage(kWood, kSnow, kLamplight), Spot(-20, 46), 1.25f);
    s.Place(Cottage(Rgb(0x3F8FC9), kSnow, kLamplight), Spot(22, 44), 1.2f);
    s.Place(Igloo(), Spot(-38, 27));
    s.Place(Booth(kLeaf, 0.7f), Spot(-29, 36));
    s.Place(Carousel(kRed, 0.5f), Spot(42, 38)).Spin(kUp, 18);
    AddBigWheel(s, Spot(30, 95), 1, kTeal, 0.3f);

    // One mesh serves both the scattered forest and the four pines at fixed spots.
    const MeshPtr pine = Pine(kNeedles, kSnow);
    s.Scatter({pine}, 36, {-54, 54}, {60, 85}, {1.2f, 2});
    for (Vec2 at : {Vec2(-46, 26), {-43, 38}, {29, 33}, {48, 23}}) s.Place(pine, Spot(at.x, at.y), 1.2f);
    s.Scatter({Hill(kShadedSnow, kWhite)}, 14, {-52, 52}, {38, 44}, {0.6f, 1.1f});
    s.Scatter({Hill(kShadedSnow, kWhite)}, 8, {-58, 58}, {125, 145}, {7, 11});
    s.Scatter({Mountain(Rgb(0x6F7FD0), kWhite, 1), Mountain(Rgb(0x5F8AD0), kWhite, 5)}, 10, {-58, 58}, {220, 260},
              {44, 70});
    s.Clouds(kWhite, Rgb(0xE2D4FA), 11);
    s.Drift(ParticleLook::Disc, {kWhite}, 0.1f, 40);
}

}  // namespace corvenly::scenery
