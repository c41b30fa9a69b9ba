/*
 * Lays out an evening fairground with lit attractions, a night sky, floating lanterns and
 * fireworks. The helpers paint the square, hang the stars and moon, and emit one firework each,
 * while Dusk sets the light and places the props. Many props get a glow of 1, which switches them
 * to their lit look, and things in the sky are marked luminous.
 */
#include "content/environments/Props.h"

namespace corvenly::scenery {
namespace {

/// A tiled square, with a carpet between two rows of footlights.
void PaintSquare(MeshBuilder& b) {
    const Outline tile{{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    // Each tile is a diamond 2 across, and rows and columns are 2 apart, so tiles touch only at
    // their corners and the ground colour shows as the other half of the pattern. The 19 rows run
    // from z = 22 to -14.
    for (int row = 0; row < 19; ++row)
        Decal(b, tile, Rgb(0x7A5CC0)).At(kLookout.x - 16, 0, 22 - 2.0f * row).Repeat(17, {2, 0, 0});
    // The gold lies one layer below the pink and is 0.1 wider on each side, so it shows only as a
    // border.
    Strip(b, {-0.9f, 7}, {0.9f, 26}, kGold, 2).At(kLookout.x, 0, 0).Glow(0.5f);
    Strip(b, {-0.8f, 7}, {0.8f, 26}, Rgb(0xD8367A), 3).At(kLookout.x, 0, 0).Glow(0.3f);
    Decal(b, StarOutline(0.36f, 0.17f), kLamplight, 4).At(kLookout.x, 0, 9.4f).Glow(0.8f).Repeat(10, {0, 0, 1.5f});
    for (float side : {-1.0f, 1.0f})
        b.Dome(0.06f, kLamplight, 6).At(kLookout.x + side * 1.02f, 0, 9).Glow().Repeat(18, {0, 0, 0.75f});
}

void AddNightSky(Scenery& s) {
    const MeshPtr star = BuildMesh([](MeshBuilder& b) { b.Sheet(StarOutline(1, 0.32f, 4), kCream); });
    // The index spreads the stars evenly across the view and only height and size are random,
    // which avoids bare patches from side to side.
    for (int i = 0; i < 130; ++i)
        s.Place(star, Spot(i - 65.0f, 280, s.random.Range(60.0f, 300.0f)), s.random.Range(0.8f, 2.2f)).Luminous();
    const MeshPtr moon = BuildMesh([](MeshBuilder& b) {
        b.Disc(11, kWhite, 28).Gradient(Rgb(0xFFDFA8), Rgb(0xFFFAE0));
        // The third number is the crater's radius, not a depth. Its z is fixed at 0.5 to lift it
        // off the moon's face.
        for (Vec3 crater : {Vec3(4, 3, 2.4f), {-3, -4, 3}, {-4, 4.5f, 1.5f}, {4.5f, -4, 1.2f}})
            b.Disc(crater.z, Rgb(0xF5D8A4), 12).At(crater.x, crater.y, 0.5f);
    });
    s.Place(moon, Spot(10.5f, 270, 88)).Luminous();
}

void AddFirework(Scenery& s, Vec3 position, Color color, float delay) {
    // The burst repeats after 3.6 seconds and its particles live at most 2, so one burst is gone
    // before the next. Dusk delays its three fireworks by 0.2, 1.4 and 2.6, a third of the loop
    // apart, so one goes off every 1.2 seconds. A new duration needs new delays.
    s.Emit({.look = ParticleLook::Twinkle,
            .additive = true,
            .burst = 46,
            .duration = 3.6f,
            .delay = delay,
            .loop = true,
            .flat = true,
            .life = {1.5f, 2},
            .speed = {6, 14},
            .gravity = 2,
            .drag = 2,
            .size = {1.3f, 2},
            .colors = {color, color, kWhite}},
           position);
}

}  // namespace

void Dusk(Scenery& s) {
    // The fair's own lamps light the range from the front, so that the targets keep their colours.
    s.look.towardsSun = {0.25f, 0.6f, 0.8f};
    s.look.sunColor = {0.5f, 0.4f, 0.26f};
    s.look.skyFill = {0.58f, 0.56f, 0.78f};
    s.look.groundFill = {0.6f, 0.48f, 0.64f};
    s.look.skyTop = Rgb(0x231C6E);
    s.look.skyHorizon = s.look.skyBottom = Rgb(0xFF8A86);
    s.look.skyHeight = 0.36f;
    s.look.fogColor = Rgb(0x7A44A0, 0.8f);
    s.look.fogEnd = 240;
    s.look.shadowColor = Rgb(0x150A40, 0.4f);
    s.Ground(Rgb(0x5C44A4), PaintSquare);
    s.Enclose(PicketFence(Rgb(0xA890E0)));
    // The garland follows the same enclosure as the fence. Both spans are 4 wide, and the rope
    // hangs well above the pickets.
    s.Enclose(Garland(kInk, true));

    AddBigWheel(s, Spot(-10.5f, 84), 1.25f, Rgb(0x4FE8F0), 1);
    s.Place(Carousel(kPink, 1), Spot(13, 46), 1.1f).Spin(kUp, 18);
    s.Place(Castle(Rgb(0x6A54B8), Rgb(0xE0509A), 1), Spot(11, 115), 2.1f);
    s.Place(Coaster(kPink, Rgb(0x6A54B8), 1), Spot(30, 85), 1.4f);
    s.Place(Tent(kRed, kLamplight, 1), Spot(-26, 50), 1.5f);
    s.Place(Tent(kBlue, kCream, 1), Spot(42, 38), 1.15f);
    s.Place(Tent(kPurple, kCream, 1), Spot(-44, 38));
    s.Place(Booth(kTeal, 1), Spot(-10, 42));
    s.Place(Booth(kOrange, 1), Spot(-1.5f, 50));
    s.Place(Booth(kRed, 1), Spot(26, 36));
    s.Place(Booth(kBlue, 1), Spot(-35, 29));
    s.Scatter({RoundTree(Rgb(0x2C2A78), Rgb(0x3F5AA8)), Pine(Rgb(0x2C2A78), Rgb(0x35408F))}, 28, {-54, 54}, {62, 80},
              {1.1f, 1.7f});
    s.Scatter({Hill(Rgb(0x3A2A88), Rgb(0x4A349A))}, 9, {-58, 58}, {160, 190}, {10, 18});

    const MeshPtr lantern = BuildMesh([](MeshBuilder& b) {
        b.Sheet(MirroredOutline({{0, 0}, {0.3f, 0.03f}, {0.46f, 0.75f}, {0.32f, 1.02f}, {0, 1.1f}}), kWhite)
            .Gradient(kLamplight, kRed);
    });
    // The lanterns cover the view from -50 to 50 in steps of 4. Random periods and phases keep
    // them from rising and sinking together.
    for (int i = 0; i < 26; ++i)
        s.Place(lantern, Spot(i * 4.0f - 50, s.random.Range(50.0f, 80.0f), s.random.Range(13.0f, 30.0f)), 0.8f)
            .Luminous()
            .Orbit(s.random.Range(14.0f, 22.0f), {0, 1.2f, 0}, {0.7f, 0, 0}, s.random.Value());
    AddNightSky(s);
    s.Clouds(Rgb(0x8A58B8), Rgb(0xF088A8), 7);
    AddFirework(s, Spot(-9, 100, 36), kPink, 0.2f);
    AddFirework(s, Spot(22, 100, 32), kTeal, 1.4f);
    AddFirework(s, Spot(-30, 100, 30), kGold, 2.6f);
}

}  // namespace corvenly::scenery
