/*
 * Builds the trophies and selects one by index. Most combine a plinth, often a turned stem, and a
 * centrepiece placed around a shared hub. Metal parts are drawn in white and then passed through a
 * Metal, which colours them and returns the part for placing. Heights depend on each other:
 * plinths end at kPlinthTop, stems start there, and the centrepiece has to meet the stem's top.
 */
#include <cmath>

#include "content/models/TargetModels.h"
#include "content/models/targets/Toybox.h"

namespace corvenly::toybox {
namespace {

/// Polished metal: dark where it would mirror the ground, bright where it would mirror the sky.
struct Metal {
    Color dark, bright;

    // The gradient direction is given before the part is turned. Rings that are stood upright by
    // Turn(90, 0, 0) therefore pass -kForward, which that turn carries to +y, so that the bright
    // side ends up on top.
    MeshPart operator()(MeshPart part, Vec3 up = kUp) const {
        return part.Gradient(dark, bright, up).Gloss().Glow(0.2f);
    }
};

constexpr Metal Gold{Rgb(0xEE9210), Rgb(0xFFE256)};
constexpr Metal Silver{Rgb(0x8A9DBD), Rgb(0xF2F7FF)};
constexpr Metal Bronze{Rgb(0xA8501F), Rgb(0xF5A860)};

// Both plinths finish at this height and Stem starts from it, so changing it moves them together.
// Centrepieces use heights of their own and would not follow.
constexpr float kPlinthTop = 0.14f;

void SquarePlinth(MeshBuilder& b, Color stone, const Metal& metal) {
    b.BevelBox({0.32f, 0.04f, 0.32f}, 0.012f, stone.Shaded(0.75f)).At(0, 0.02f, 0);
    // The block spans 0.03 to 0.14 and overlaps the foot below it, which ends at 0.04, so no seam
    // opens between them.
    b.BevelBox({0.27f, 0.11f, 0.27f}, 0.014f, stone).Gloss(0.6f).At(0, kPlinthTop - 0.055f, 0);
    metal(Patch(b, {0.16f, 0.055f}, kWhite)).At(0, 0.085f, 0.137f).MirrorZ();
}

void RoundPlinth(MeshBuilder& b, Color stone, const Metal& metal) {
    b.Lathe({{0.18f, 0}, {0.18f, 0.03f}, {0.155f, 0.045f}, {0.14f, kPlinthTop - 0.02f}}, stone, 14)
        .Gloss(0.6f)
        .Smooth(40);
    // The metal rim covers 0.115 to 0.14 and overlaps the stone, which stops at 0.12.
    metal(b.Frustum(0.152f, 0.14f, 0.025f, kWhite, 14)).At(0, kPlinthTop - 0.0125f, 0);
}

/// A turned stem from the plinth up to `top`.
void Stem(MeshBuilder& b, float top, const Metal& metal) {
    // The knob sits slightly above the stem's midpoint: for top 0.29 it is at 0.23. The profile's
    // heights keep rising only while top is above about 0.22; a shorter stem would fold back on
    // itself.
    const float knob = (kPlinthTop + top) / 2 + 0.015f;
    metal(b.Lathe({{0.1f, kPlinthTop},
                   {0.03f, kPlinthTop + 0.035f},
                   {0.024f, knob - 0.02f},
                   {0.05f, knob},
                   {0.024f, knob + 0.02f},
                   {0.036f, top}},
                  kWhite, 10));
}

/// A star that comes to a ridge on both sides.
MeshPart FacetedStar(MeshBuilder& b, float radius) {
    return b.Group([&](MeshBuilder& star) {
        const Outline rim = StarOutline(radius, radius * 0.48f);
        // Each rim edge forms a triangle with a raised centre point, and the mirror adds the back.
        // The remainder joins the last rim point to the first, without which one facet would be
        // left open.
        for (size_t i = 0; i < rim.size(); ++i)
            star.Face({Vec3(rim[i], 0), Vec3(rim[(i + 1) % rim.size()], 0), {0, 0, radius * 0.36f}}, kWhite).MirrorZ();
    });
}

/// A cut stone with its table towards +y.
MeshPart Gem(MeshBuilder& b, float radius, Color color, int sides = 6) {
    return b.Lathe({{0, -radius}, {radius, 0}, {radius * 0.6f, radius * 0.42f}}, color, sides)
        .Flat()
        .Gloss()
        .Glow(0.35f);
}

/// A hollow bowl on a stem, with a handle on each side.
void Cup(MeshBuilder& b, const std::vector<Vec2>& outside, const std::vector<Vec3>& handle, const Metal& metal) {
    // The outline must run from foot to lip, because its first and last points are taken as the
    // bottom and the top. It is copied here so the caller's list stays unchanged.
    std::vector<Vec2> profile = outside;
    const Vec2 lip = outside.back();
    // The extra points lead over the lip and down to the axis 0.12 below it, so the hollow is a
    // shallow cone and not the full depth of the bowl.
    profile.insert(profile.end(), {{lip.x, lip.y + 0.018f}, {lip.x - 0.025f, lip.y + 0.018f}, {0, lip.y - 0.12f}});
    // The stem reaches 0.01 into the bowl to hide the joint.
    Stem(b, outside.front().y + 0.01f, metal);
    // Upright streaks stand in for reflections.
    metal(b.Lathe(profile, kWhite, 20)).Paint([&](Vec3 p) {
        // Five waves around the axis give five bright streaks, each shifting the blend by up to
        // 0.28.
        const float streak = 0.28f * std::cos(5 * std::atan2(p.x, p.z) - 1.6f);
        // Before the streaks are added, the blend rises from 0.3 at the foot to 0.8 at the lip.
        // This paint replaces the plain gradient that the metal has just applied.
        return Lerp(metal.dark, metal.bright,
                    0.3f + streak + 0.5f * (p.y - outside.front().y) / (lip.y - outside.front().y));
    });
    metal(b.Tube(CurvePath(handle, 2), 0.017f, kWhite, 5)).MirrorX();
}

void BronzeBowl(MeshBuilder& b) {
    RoundPlinth(b, kLeaf, Bronze);
    Cup(b, {{0.04f, 0.36f}, {0.13f, 0.4f}, {0.195f, 0.48f}, {0.215f, 0.6f}, {0.235f, 0.62f}},
        {{0.2f, 0.57f, 0}, {0.29f, 0.59f, 0}, {0.315f, 0.51f, 0}, {0.25f, 0.44f, 0}, {0.15f, 0.43f, 0}}, Bronze);
    Gem(b, 0.045f, kGreen).Turn(95, 0, 0).At(0, 0.53f, 0.207f).MirrorZ();
}

void SilverVase(MeshBuilder& b) {
    SquarePlinth(b, kNavy, Silver);
    Cup(b, {{0.035f, 0.28f}, {0.11f, 0.35f}, {0.14f, 0.45f}, {0.115f, 0.54f}, {0.085f, 0.6f}, {0.135f, 0.68f}},
        {{0.09f, 0.6f, 0}, {0.19f, 0.67f, 0}, {0.255f, 0.59f, 0}, {0.21f, 0.46f, 0}, {0.11f, 0.37f, 0}}, Silver);
    Gem(b, 0.045f, kBlue).Turn(90, 0, 0).At(0, 0.45f, 0.142f).MirrorZ();
}

void GoldCup(MeshBuilder& b) {
    SquarePlinth(b, Rgb(0x7A2E22), Gold);
    Cup(b, {{0.035f, 0.31f}, {0.11f, 0.36f}, {0.16f, 0.46f}, {0.175f, 0.65f}, {0.2f, 0.68f}},
        {{0.165f, 0.61f, 0}, {0.26f, 0.65f, 0}, {0.3f, 0.56f, 0}, {0.24f, 0.46f, 0}, {0.12f, 0.4f, 0}}, Gold);
    // The star is built white and painted red afterwards, since FacetedStar takes no colour.
    FacetedStar(b, 0.075f).Paint(kRed).Gloss().At(0, 0.54f, 0.168f).MirrorZ();
}

void RisingStar(MeshBuilder& b) {
    RoundPlinth(b, kPurple, Gold);
    Gold(b.TaperedTube(CurvePath({{0, 0.13f, 0}, {0.035f, 0.27f, 0}, {0, 0.43f, 0}}), {0.06f, 0.025f, 0.02f}, kWhite,
                       8));
    Gold(FacetedStar(b, 0.22f)).Turn(0, 0, 8).At(0, 0.5f, 0);
    Silver(b.Tube(CurvePath({{0.04f, 0.13f, 0}, {0.11f, 0.19f, 0.03f}, {0.19f, 0.25f, 0.04f}}), 0.011f, kWhite, 5))
        .Around(2);
    // The small star sits just past the end of its ribbon and is copied by the same half turn, so
    // each ribbon carries one.
    Silver(FacetedStar(b, 0.075f)).At(0.2f, 0.27f, 0.04f).Around(2);
}

void Marksman(MeshBuilder& b) {
    const Vec3 hub(0, 0.48f, 0);
    SquarePlinth(b, kInk.Shaded(1.6f), Gold);
    Stem(b, 0.29f, Gold);
    // The ring lies flat when made, so it is stood up to face +z around the hub.
    Gold(b.Torus(0.19f, 0.028f, kWhite, 18, 5), -kForward).Turn(90, 0, 0).At(hub);
    Bullseye(b, 0.18f, {kRed, kSnow, kRed}, 16).Gloss().At(hub + kForward * 0.005f).MirrorZ();
    // The arrow is built along +y with its tip at the origin. Along then swings the shaft up, left
    // and forwards while the tip stays on the hub, so it appears stuck in the bullseye.
    b.Group([](MeshBuilder& arrow) {
         Gold(arrow.Rod({0, 0, 0}, {0, 0.3f, 0}, 0.011f, kWhite, 5));
         arrow.Sheet({{0, 0.19f}, {0.05f, 0.24f}, {0.05f, 0.33f}, {0, 0.28f}}, kBlue).TwoSided().Around(3);
     })
        .Along({-0.62f, 0.5f, 0.7f})
        .At(hub);
}

void Crown(MeshBuilder& b) {
    RoundPlinth(b, kNavy, Gold);
    b.Lathe({{0.12f, 0.14f}, {0.22f, 0.17f}, {0.235f, 0.21f}, {0.17f, 0.26f}}, kPurple, 12);
    b.Torus(0.175f, 0.032f, kSnow, 12, 4).At(0, 0.275f, 0);
    b.Ellipsoid({0.165f, 0.22f, 0.165f}, kRed, 10).At(0, 0.37f, 0);
    // Gives a point on the crown's flaring wall from an angle about y and a height. The radius is
    // 0.17 at height 0.28 and about 0.24 at 0.57. The panels, balls and stones use it too, so they
    // stay on the same surface.
    const auto wall = [](float degrees, float y) {
        return Euler(0, degrees, 0) * Vec3(0, y, 0.17f + (y - 0.28f) * 0.24f);
    };
    // One panel covers 30 degrees from a tall point down to a valley. Its mirror image completes
    // the point, and six copies close the ring. The inside can be seen, so the panels are
    // two-sided.
    Gold(b.Face({wall(0, 0.28f), wall(30, 0.28f), wall(30, 0.42f), wall(0, 0.57f)}, kWhite))
        .TwoSided()
        .MirrorX()
        .Around(6);
    Gold(b.Sphere(0.028f, kWhite, 6)).At(wall(0, 0.58f)).Around(6);
    // Each colour is copied three times, 120 degrees apart. The second starts at 60 degrees, so
    // blue and green alternate under the six points.
    for (int stone = 0; stone < 2; ++stone)
        Gem(b, 0.034f, stone ? kGreen : kBlue, 4).Turn(90, 60.0f * stone, 0).At(wall(60.0f * stone, 0.385f)).Around(3);
    Gold(FacetedStar(b, 0.07f)).At(0, 0.64f, 0);
}

void GreatDiamond(MeshBuilder& b) {
    RoundPlinth(b, kInk.Shaded(1.6f), Silver);
    Stem(b, 0.32f, Silver);
    // The stone's lower tip is 0.25 below its girdle, at 0.32, which is exactly the stem's top.
    // Change the height, the radius or the stem only together.
    const Vec3 girdle(0, 0.57f, 0);
    Gem(b, 0.25f, kTeal, 10)
        .PaintFaces([](Vec3 p) {
            // Five waves over ten sides give neighbouring facets opposite shades, and the sign
            // change makes them swap across the girdle. The blend stays between 0 and 0.55 below
            // and between 0.4 and 0.95 above.
            const float sparkle = 0.5f + 0.5f * std::sin(5 * std::atan2(p.x, p.z)) * (p.y > 0 ? 1 : -1);
            return Lerp(Rgb(0x2BA9F2), Rgb(0xC8F6FF), sparkle * 0.55f + (p.y > 0 ? 0.4f : 0));
        })
        .At(girdle);
    // The claws rise past the widest part of the stone and bend in over it, as if holding it.
    Silver(b.TaperedTube({{0.02f, 0.3f, 0}, {0.16f, 0.42f, 0}, {0.262f, 0.56f, 0}, {0.225f, 0.615f, 0}},
                         {0.02f, 0.012f}, kWhite, 5))
        .Around(4);
}

void Globe(MeshBuilder& b) {
    const Vec3 center(0, 0.48f, 0);
    RoundPlinth(b, kDarkWood, Gold);
    Stem(b, 0.27f, Gold);
    b.Sphere(0.18f, kBlue, 14).Gradient(Rgb(0x1C5FD0), Rgb(0x4FB8FF)).Gloss().At(center);
    // The first three numbers are the direction of a land mass from the globe's centre and the
    // fourth is its size. The x value also shifts the coastline, so the lands differ in shape.
    for (Vec4 land : {Vec4(0.5f, 0.5f, 0.7f, 1),
                      {0.15f, -0.4f, 0.9f, 0.8f},
                      {-0.65f, 0.3f, 0.65f, 0.9f},
                      {-0.4f, 0.2f, -0.9f, 1.1f},
                      {0.7f, -0.3f, -0.6f, 0.9f}})
        Gold(b.Lathe({{0.085f, 0}, {0.045f, 0.001f}, {0, 0.002f}}, kWhite, 14), kForward)
            .Warp([&](Vec3 p) {
                const float angle = std::atan2(p.x, p.z) + land.x * 9;
                // The waves stretch or shrink the distance from the middle by angle.
                // Whole-numbered frequencies are needed for the coast to close on itself after a
                // full turn.
                const float coast = land.w * (1 + 0.3f * std::sin(2 * angle) + 0.22f * std::sin(3 * angle + 1) +
                                              0.12f * std::sin(5 * angle));
                // Projecting onto radius 0.186 bends the flat disc around the globe and keeps it
                // 0.006 above the sea.
                return glm::normalize(Vec3(p.x * coast, 0.18f, p.z * coast)) * 0.186f;
            })
            .Along(Vec3(land))
            .At(center);
    // After the 5 degree tilt the bracket starts at 75 degrees, where the axis rod's upper end
    // lies, and it passes the lower end on its way round.
    Gold(b.Tube(ArcPath(0.22f, 70, 290, 12), 0.017f, kWhite, 5)).Turn(0, 0, 5).At(center);
    Gold(b.Rod({-0.06f, -0.23f, 0}, {0.06f, 0.23f, 0}, 0.012f, kWhite, 5)).At(center);
}

void Rocket(MeshBuilder& b) {
    RoundPlinth(b, kNavy, Silver);
    b.Sphere(0.07f, kSnow, 6).At(0.065f, 0.17f, 0).Around(4);
    b.Group([](MeshBuilder& rocket) {
         Silver(rocket.Lathe({{0.05f, 0}, {0.09f, 0.08f}, {0.105f, 0.18f}, {0.09f, 0.28f}, {0.05f, 0.36f}, {0, 0.41f}},
                             kWhite, 12))
             .Band(0.29f, 1, kRed);
         rocket.Extrude({{0.08f, 0.15f}, {0.17f, 0.06f}, {0.18f, -0.06f}, {0.12f, 0.01f}, {0.05f, 0.02f}}, 0.02f, kRed)
             .Gloss()
             .Around(4);
         Gold(rocket.Cylinder(0.055f, 0.215f, kWhite, 10)).Turn(90, 0, 0).At(0, 0.2f, 0);
         rocket.Disc(0.04f, kBlue, 10).Glow(0.5f).At(0, 0.2f, 0.11f).MirrorZ();
         // The flame hangs 0.17 below the rocket's origin. With the group raised to 0.31 it ends
         // close to the plinth's top, so the rocket seems to stand on its exhaust.
         rocket.Lathe({{0, -0.17f}, {0.055f, -0.04f}, {0.04f, 0}}, kOrange, 8).Gradient(kOrange, kYellow).Glow();
     })
        .Turn(0, 0, 12)
        .At(-0.02f, 0.31f, 0);
}

void WingedHeart(MeshBuilder& b) {
    SquarePlinth(b, kSnow.Shaded(0.95f), Gold);
    Stem(b, 0.36f, Gold);
    const Outline heart = MirroredOutline(
        {{0, -0.17f}, {0.1f, -0.07f}, {0.16f, 0.02f}, {0.165f, 0.09f}, {0.125f, 0.145f}, {0.06f, 0.15f}, {0, 0.095f}});
    // The same outline, enlarged by 1.13 and much thinner than the red heart, shows as a gold rim
    // around it. Scaling comes before At, so it grows about the heart's own origin.
    Gold(b.Extrude(heart, 0.05f, kWhite)).Scale(1.13f).At(0, 0.51f, 0);
    b.Extrude(heart, 0.13f, kRed, 0.04f)
        .Gradient(Rgb(0xD0123F), Rgb(0xFF5F80))
        .Gloss()
        .Glow(0.25f)
        .Smooth(50)
        .At(0, 0.51f, 0);
    // Feathers fan from 44 degrees down to -28 while their length shrinks from 0.135 to 0.084. The
    // length is a half-axis, so moving each by its length keeps the inner ends at one root. The
    // small step in z keeps them from sharing a plane.
    for (int feather = 0; feather < 4; ++feather) {
        const float length = 0.135f - 0.017f * feather;
        const Vec3 way = Euler(0, 0, 44 - 24.0f * feather) * kRight;
        Gold(b.Ellipsoid({0.04f, length, 0.016f}, kWhite, 6))
            .Along(way)
            .At(Vec3(0.135f, 0.52f, -0.004f * feather) + way * length)
            .MirrorX();
    }
}

void Thunderbolt(MeshBuilder& b) {
    SquarePlinth(b, kPurple.Shaded(0.7f), Gold);
    Silver(b.Torus(0.19f, 0.022f, kWhite, 20, 5), -kForward).Turn(90, 0, 0).At(0, 0.43f, 0);
    b.Cylinder(0.185f, 0.016f, kBlue, 20).Gradient(kPurple, kBlue, -kForward).Gloss().Turn(90, 0, 0).At(0, 0.43f, 0);
    Silver(b.Frustum(0.09f, 0.03f, 0.11f, kWhite, 8)).At(0, 0.19f, 0);
    // The outline already holds final heights, so no At follows. At 0.09 the bolt is far thicker
    // than the disc and stands out on both faces.
    Gold(b.Extrude({{0.09f, 0.15f},
                    {0.01f, 0.41f},
                    {0.125f, 0.41f},
                    {0.02f, 0.71f},
                    {-0.14f, 0.71f},
                    {-0.03f, 0.5f},
                    {-0.15f, 0.5f}},
                   0.09f, kWhite, 0.018f))
        .Flat();
}

void Laurels(MeshBuilder& b) {
    const Vec3 hub(0, 0.45f, 0);
    RoundPlinth(b, kRed.Shaded(0.8f), Gold);
    Stem(b, 0.26f, Gold);
    Gold(b.Tube(ArcPath(0.21f, -90, 55, 7), 0.011f, kWhite, 4)).At(hub).MirrorX();
    for (int pair = 0; pair < 6; ++pair)
        for (float splay : {-34.0f, 22.0f}) {
            // Places a pair of leaves on the branch, from -72 to 48 degrees. At any angle on the
            // arc a leaf's +y becomes the direction of the branch, so the splay must be applied
            // first and this turn second.
            const Quat turn = Euler(0, 0, -72 + 24.0f * pair);
            Gold(b.Lathe({{0, 0}, {0.028f, 0.05f}, {0, 0.115f}}, kWhite, 4))
                .Flat()
                .Scale(1, 1, 0.5f)
                .Turn(0, 0, splay)
                .Turn(turn)
                .At(hub + turn * kRight * 0.21f)
                .MirrorX();
        }
    b.Cylinder(0.135f, 0.03f, kRed, 16).Gloss().Turn(90, 0, 0).At(hub);
    Gold(b.Rod({0, 0.24f, 0}, {0, 0.33f, 0}, 0.014f, kWhite, 5));
    const Outline one{{-0.06f, -0.085f}, {0.06f, -0.085f},   {0.06f, -0.055f}, {0.022f, -0.055f},
                      {0.022f, 0.04f},   {0.06f, 0.025f},    {0.06f, 0.06f},   {0.01f, 0.09f},
                      {-0.022f, 0.09f},  {-0.022f, -0.055f}, {-0.06f, -0.055f}};
    // The second numeral is made by a half turn about y instead of a mirror, so it also reads
    // correctly from behind.
    Gold(b.Extrude(one, 0.02f, kWhite)).At(hub + kForward * 0.022f).Around(2);
}

}  // namespace
}  // namespace corvenly::toybox

namespace corvenly::models {

MeshPtr Trophy(int index) {
    using namespace toybox;
    // The order of this list is the only link between index and builder: 0 is GoldCup, 5 is Rocket
    // and 11 is Crown. Too many entries fail to compile, but too few would leave null pointers at
    // the end, so change kTrophyKinds and the list together.
    static constexpr std::array<void (*)(MeshBuilder&), kTrophyKinds> kBuilders{
        GoldCup, RisingStar,  BronzeBowl,  Marksman, SilverVase,   Rocket,
        Globe,   Thunderbolt, WingedHeart, Laurels,  GreatDiamond, Crown};
    return MeshOnce("trophy " + std::to_string(index), kBuilders.at(index));
}

}  // namespace corvenly::models
