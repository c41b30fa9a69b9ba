/*
 * Models the balls, dolls and other toys that serve as targets. Each public function draws one toy
 * into the given builder, resting on or near y = 0 and facing +z unless a final turn says
 * otherwise. Toys that need tilting as a whole are first built upright in a Group, which is then
 * turned and placed as one part. The two bears share one body, and the balls share one radius.
 */
#include <cmath>

#include "content/models/targets/Toybox.h"

namespace corvenly::toybox {
namespace {

// The balls are also raised by this amount, so that they touch the ground at y = 0.
constexpr float kBallRadius = 0.26f;

/// A sitting bear.
void Bear(MeshBuilder& b, Color fur, Color pads) {
    b.Ellipsoid({0.165f, 0.185f, 0.145f}, fur, 8).At(0, 0.185f, 0);
    b.Ellipsoid({0.18f, 0.155f, 0.15f}, fur, 10).At(0, 0.46f, 0.01f);
    b.Cylinder(0.068f, 0.05f, fur, 8).Turn(90, 0, 0).At(0.135f, 0.595f, 0).MirrorX();
    // The ear is 0.05 deep, so its front lies at 0.025 and the pad at 0.027 stays visible.
    b.Disc(0.04f, pads, 7).At(0.14f, 0.603f, 0.027f).MirrorX();
    b.Dome(0.075f, pads, 7).Scale(1, 0.85f, 0.8f).Turn(90, 0, 0).At(0, 0.42f, 0.125f);
    b.Cone(0.028f, 0.03f, kInk, 5).Scale(1.2f, 1, 0.9f).Turn(90, 0, 0).At(0, 0.438f, 0.195f);
    BeadEyes(b, {0.072f, 0.495f, 0.148f}, 0.022f);
    b.Ellipsoid({0.058f, 0.115f, 0.058f}, fur, 6).Along({-1, 0.75f, -0.4f}).At(0.19f, 0.25f, 0.04f).MirrorX();
    // The leg's height equals its larger radius, 0.076, so it rests on the ground while it points
    // forwards and outwards.
    b.Frustum(0.06f, 0.076f, 0.19f, fur, 7).Along({0.45f, 0, 1}).At(0.125f, 0.076f, 0.11f).MirrorX();
    // The sole uses the leg's own direction as its normal. Half the leg's length, 0.095, along
    // that direction from its centre ends near x 0.164, z 0.197, so the spot sits just beyond the
    // end. Move both together.
    Spot(b, {0.165f, 0.076f, 0.199f}, {0.45f, 0, 1}, 0.048f, pads, 7).MirrorX();
}

MeshPart Bow(MeshBuilder& b, float size, Color color) {
    // The outline reaches from -1 to 1, so size is half the finished width. Depth scales too: size
    // 0.08 gives a bow 0.16 wide and 0.04 deep.
    return b.Extrude(MirroredOutline({{0, -0.2f}, {1, -0.6f}, {1, 0.6f}, {0, 0.2f}}), 0.5f, color).Scale(size);
}

/// The corners of an icosahedron.
std::vector<Vec3> TwelveDirections() {
    std::vector<Vec3> corners;
    // Two signs for each of 1 and the golden ratio, in three rotations of the axes, make 4 * 3 =
    // 12 corners. Neighbouring corners are exactly 2 apart, which Football relies on.
    for (float a : {-1.0f, 1.0f})
        for (float c : {-1.618034f, 1.618034f}) corners.insert(corners.end(), {{0, a, c}, {a, c, 0}, {c, 0, a}});
    return corners;
}

}  // namespace

void BowlingPin(MeshBuilder& b) {
    // Each pair is a radius and a height, from the base up. The last radius is 0, which closes the
    // top.
    b.Lathe({{0.065f, 0},
             {0.11f, 0.09f},
             {0.13f, 0.2f},
             {0.11f, 0.31f},
             {0.062f, 0.41f},
             {0.05f, 0.48f},
             {0.062f, 0.55f},
             {0.076f, 0.61f},
             {0.055f, 0.675f},
             {0, 0.7f}},
            kSnow, 10)
        .Band(0.41f, 0.445f, kRed)
        .Band(0.48f, 0.515f, kRed)
        .Gloss();
}

void RubberBall(MeshBuilder& b) {
    // Eighteen sides split into six colours of three sides each. The snow band is painted
    // afterwards because it must cover the tips of the sectors: it takes the part of the ball
    // above 0.24, and its limit of 1 merely lies beyond the 0.26 radius.
    b.Sphere(kBallRadius, kSnow, 18)
        .Sectors(6, {kRed, kYellow, kGreen, kSnow, kOrange, kBlue})
        .Band(0.24f, 1, kSnow)
        .Gloss()
        .Turn(66, 0, 12)
        .At(0, kBallRadius, 0);
}

void Basketball(MeshBuilder& b) {
    MeshPart ball = b.Sphere(kBallRadius, Rgb(0xF5781C), 12).Turn(78, 16, 14).At(0, kBallRadius, 0);
    const Color seam = Rgb(0x40200F);
    // Bands that straddle the ball's centre show as full-size circles, and the two at right angles
    // cross at the poles.
    ball.Band(-0.009f, 0.009f, seam, kRight).Band(-0.009f, 0.009f, seam, kForward);
    // These bands lie off centre, so they form smaller circles on either side of the middle seam.
    ball.Band(0.145f, 0.16f, seam, kRight).Band(-0.16f, -0.145f, seam, kRight);
}

void Football(MeshBuilder& b) {
    // Cutting the corners off an icosahedron leaves twelve pentagons and twenty hexagons.
    b.Group([](MeshBuilder& ball) {
         // Normalizing pushes the points out to a unit sphere, so callers can pass plain sums of
         // corners without dividing. The final Scale gives the ball its real radius.
         const auto fan = [&](Vec3 center, Vec3 from, Vec3 to, Color color) {
             ball.Face({glm::normalize(center), glm::normalize(from), glm::normalize(to)}, color);
         };
         // Neighbours are 2 apart and the next distance is about 3.24, so 2.1 separates them with
         // room for rounding.
         const auto adjacent = [](Vec3 p, Vec3 q) { return p != q && glm::distance(p, q) < 2.1f; };
         const std::vector<Vec3> corners = TwelveDirections();
         for (Vec3 p : corners)
             for (Vec3 q : corners)
                 for (Vec3 r : corners) {
                     if (!adjacent(p, q) || !adjacent(q, r) || !adjacent(r, p)) continue;
                     // Of the six orders of a triangle's corners, this keeps the three that run
                     // counterclockwise seen from outside. Each of the twenty triangles is
                     // therefore handled three times, once with each corner as p, and the faces
                     // point outwards.
                     if (glm::dot(glm::cross(q - p, r - p), p) < 0) continue;
                     // The sum p + p + q lies a third of the way from p to q, where the corner is
                     // cut off. This face is one fifth of the pentagon around p; the other four
                     // come from the neighbouring triangles.
                     fan(p, p + p + q, p + p + r, kInk);
                     // These two faces are a third of the hexagon around the triangle's centre:
                     // one borders the pentagon at p, the other the edge towards q. The three
                     // visits complete all six slices without overlap.
                     fan(p + q + r, p + p + r, p + p + q, kSnow);
                     fan(p + q + r, p + p + q, q + q + p, kSnow);
                 }
     })
        .Smooth()
        .Gloss(0.5f)
        .Scale(kBallRadius)
        .Turn(31.7f, 0, 0)
        .At(0, kBallRadius, 0);
}

void BaseballCap(MeshBuilder& b) {
    b.Group([](MeshBuilder& cap) {
         // The first and last sectors meet where the circle closes, so the two snow ones read as a
         // single wide panel.
         cap.Dome(0.22f, kBlue, 12).Sectors(6, {kSnow, kBlue, kBlue, kBlue, kBlue, kSnow}).Scale(1, 1.08f, 1);
         cap.Sphere(0.028f, kRed, 6).At(0, 0.238f, 0);
         StarBadge(cap, 0.07f, kRed).Turn(-24, 0, 0).At(0, 0.105f, 0.206f);
         // The warp turns a flat disc into a brim. It moves it forward by 0.19 and droops the
         // sides with the square of x: the middle is raised by 0.03, while at x = 0.2 the drop of
         // 0.036 outweighs that.
         cap.Cylinder(0.2f, 0.022f, kRed, 14).Warp([](Vec3 p) {
             return Vec3(p.x, p.y + 0.03f - 0.9f * p.x * p.x, p.z * 1.15f + 0.19f);
         });
     })
        .Turn(10, 42, 0)
        .At(-0.06f, 0.27f, -0.06f);
    // A hat stand.
    b.Lathe({{0.14f, 0}, {0.13f, 0.03f}, {0.03f, 0.05f}, {0.03f, 0.3f}}, kWood, 8).At(-0.05f, 0, -0.05f);
}

void ToyCar(MeshBuilder& b) {
    b.SetInside(kSteel);
    // Seen from the side.
    b.BevelBox({0.68f, 0.17f, 0.32f}, 0.045f, kRed).Gloss().At(0, 0.17f, 0);
    b.Extrude({{-0.26f, 0.24f}, {-0.21f, 0.41f}, {-0.14f, 0.45f}, {0.04f, 0.45f}, {0.1f, 0.41f}, {0.18f, 0.24f}}, 0.29f,
              kRed, 0.02f)
        .Gloss();
    const Color glass = Rgb(0xBFEBFF);
    // The windows are 0.297 wide against the cabin's 0.29, so one extrusion shows through on both
    // sides of the car.
    b.Extrude({{-0.21f, 0.28f}, {-0.17f, 0.4f}, {-0.065f, 0.4f}, {-0.065f, 0.28f}}, 0.297f, glass).Gloss();
    b.Extrude({{-0.035f, 0.28f}, {-0.035f, 0.4f}, {0.06f, 0.4f}, {0.12f, 0.28f}}, 0.297f, glass).Gloss();
    b.Box({0.02f, 0.13f, 0.22f}, glass).Turn(0, 0, 25).At(0.132f, 0.335f, 0);
    // The height equals the radius, which puts the wheels on the ground, and the two mirrors make
    // four from one. Their outer faces lie at z = 0.185, just behind the hubcaps at 0.187.
    b.Cylinder(0.1f, 0.07f, kInk, 10).Turn(90, 0, 0).At(0.19f, 0.1f, 0.15f).MirrorX().MirrorZ();
    b.Disc(0.052f, kYellow, 8).At(0.19f, 0.1f, 0.187f).MirrorX().MirrorZ();
    b.Box({0.05f, 0.045f, 0.3f}, kSteel).At(0.33f, 0.11f, 0).MirrorX();
    b.Box({0.04f, 0.05f, 0.07f}, kYellow).Glow(0.6f).At(0.325f, 0.2f, 0.12f).MirrorZ();
    StarBadge(b, 0.05f, kSnow).At(0, 0.175f, 0.162f).MirrorZ();
}

void Dinosaur(MeshBuilder& b) {
    // Built looking along +z, then turned to show its profile.
    b.Group([](MeshBuilder& dino) {
         // The path runs from tail tip to neck with one radius for each point, so adding a point
         // means adding a radius. The first radius is 0 and gives the tail its tip.
         dino.TaperedTube({{0, 0.2f, -0.4f},
                           {0, 0.13f, -0.25f},
                           {0, 0.17f, -0.1f},
                           {0, 0.26f, 0},
                           {0, 0.38f, 0.05f},
                           {0, 0.5f, 0.05f}},
                          {0, 0.055f, 0.12f, 0.15f, 0.11f, 0.085f}, kGreen, 8);
         dino.Ellipsoid({0.095f, 0.125f, 0.07f}, Rgb(0xF5F0A0), 6).At(0, 0.26f, 0.1f);
         dino.BevelBox({0.21f, 0.15f, 0.31f}, 0.05f, kGreen).Turn(-6, 0, 0).At(0, 0.56f, 0.11f);
         dino.Box({0.16f, 0.045f, 0.2f}, kGreen).Turn(18, 0, 0).At(0, 0.435f, 0.14f);
         dino.Box({0.13f, 0.06f, 0.14f}, kRed).At(0, 0.47f, 0.12f);
         // The teeth are turned over to point down. The second pair is slightly higher because the
         // upper jaw tilts up towards the front.
         dino.Cone(0.02f, 0.04f, kSnow, 3)
             .Turn(180, 0, 0)
             .At(0.06f, 0.48f, 0.165f)
             .Repeat(2, {0, 0.004f, 0.045f})
             .MirrorX();
         Spot(dino, {0.107f, 0.58f, 0.06f}, kRight, 0.042f, kSnow).MirrorX();
         Spot(dino, {0.11f, 0.58f, 0.07f}, kRight, 0.024f, kInk, 6).MirrorX();
         dino.Ellipsoid({0.065f, 0.11f, 0.09f}, kLeaf, 6).At(0.11f, 0.14f, -0.02f).MirrorX();
         dino.Box({0.1f, 0.055f, 0.17f}, kLeaf).Taper(0.8f, 0.7f).At(0.115f, 0.0275f, 0.025f).MirrorX();
         dino.Rod({0.1f, 0.35f, 0.07f}, {0.12f, 0.31f, 0.21f}, 0.028f, kLeaf, 4).MirrorX();
         // The spikes follow the spine from neck to tail. Each pair holds z first and height
         // second, hence the swapped use in At.
         for (Vec2 back : {Vec2(-0.03f, 0.63f), {-0.055f, 0.51f}, {-0.085f, 0.4f}, {-0.16f, 0.3f}, {-0.26f, 0.215f}})
             dino.Cone(0.055f, 0.1f, kOrange, 4).Scale(0.5f, 1, 1).Turn(-55, 0, 0).At(0, back.y, back.x);
     })
        .Turn(0, -62, 0)
        .At(-0.05f, 0, 0);
}

void TeddyBear(MeshBuilder& b) {
    Bear(b, Rgb(0xB9733A), Rgb(0xF7DBAE));
    Spot(b, {0, 0.17f, 0.146f}, kForward, 0.075f, Rgb(0xF7DBAE));
    Bow(b, 0.08f, kRed).At(0, 0.315f, 0.125f);
}

void PinkBear(MeshBuilder& b) {
    Bear(b, kPink, kSnow);
    // The heart lies at 0.148, just in front of the belly's foremost point at 0.145.
    b.Sheet(MirroredOutline({{0, -0.075f}, {0.08f, 0.01f}, {0.07f, 0.055f}, {0.03f, 0.065f}, {0, 0.035f}}), kRed)
        .At(0, 0.2f, 0.148f);
    Bow(b, 0.07f, kPurple).Turn(0, 0, 30).At(-0.09f, 0.585f, 0.09f);
}

void FlyDoll(MeshBuilder& b) {
    const Color body = Rgb(0x2E6F86);
    b.Ellipsoid({0.135f, 0.16f, 0.13f}, body, 8).Band(-0.07f, -0.02f, kTeal).Band(0.03f, 0.075f, kTeal).At(0, 0.2f, 0);
    b.Sphere(0.12f, body, 8).At(0, 0.42f, 0.02f);
    b.Sphere(0.085f, kRed, 8).Gloss().At(0.085f, 0.46f, 0.08f).MirrorX();
    b.Disc(0.022f, kWhite, 5).Glow().At(0.1f, 0.485f, 0.163f).MirrorX();
    b.Frustum(0.016f, 0.034f, 0.09f, kYellow, 5).Along({0, -0.6f, 1}).At(0, 0.36f, 0.15f);
    // A disc has one visible face, so the wings are made two-sided to show from behind. Squeezing
    // x before the turn gives an oval that is then tilted; the other order would skew it.
    b.Disc(0.17f, Rgb(0xDDF5FF), 10)
        .Gradient(Rgb(0x9AD8F5), kWhite)
        .TwoSided()
        .Scale(0.5f, 1, 1)
        .Turn(0, 0, -52)
        .At(0.21f, 0.41f, -0.08f)
        .MirrorX();
    b.Disc(0.12f, Rgb(0xBDE8FC), 8).TwoSided().Scale(0.5f, 1, 1).Turn(0, 0, -100).At(0.2f, 0.29f, -0.09f).MirrorX();
    b.Rod({0.03f, 0.52f, 0.02f}, {0.09f, 0.64f, 0.03f}, 0.011f, kInk, 3).MirrorX();
    b.Rod({0.1f, 0.26f, 0.06f}, {0.2f, 0.2f, 0.1f}, 0.016f, kInk, 3).Repeat(2, {0, -0.08f, 0}).MirrorX();
    b.Tube({{0.05f, 0.08f, 0}, {0.07f, 0.018f, 0.01f}, {0.14f, 0.018f, 0.06f}}, 0.018f, kInk, 3).MirrorX();
}

void SpiderDoll(MeshBuilder& b) {
    b.Sphere(0.19f, kPurple, 8).Band(0.07f, 0.125f, kOrange).At(0, 0.35f, -0.11f);
    b.Ellipsoid({0.15f, 0.13f, 0.13f}, Rgb(0x5B34A8), 8).At(0, 0.22f, 0.1f);
    GoogleEyes(b, {0.06f, 0.265f, 0.19f}, 0.058f);
    b.Cone(0.02f, 0.06f, kSnow, 3).Turn(180, 0, 0).At(0.04f, 0.145f, 0.21f).MirrorX();
    for (int leg = 0; leg < 4; ++leg) {
        // Legs go from front to back, each higher and wider than the last: leg 0 has z 0.17 and
        // reach 0.2, leg 3 has z -0.13 and reach 0.344. The path ends at y = 0, so the feet touch
        // the ground, and MirrorX turns four legs into eight.
        const float z = 0.17f - 0.1f * leg, reach = 0.2f + 0.048f * leg;
        b.TaperedTube(
             {{0.1f, 0.19f + 0.02f * leg, z / 2}, {reach - 0.015f, 0.2f + 0.075f * leg, z}, {reach, 0, z * 1.3f}},
             {0.022f, 0.028f, 0.014f}, kInk, 4)
            .Gradient(kOrange, kInk)
            .MirrorX();
    }
}

void FrogDoll(MeshBuilder& b) {
    b.Ellipsoid({0.175f, 0.17f, 0.15f}, kGreen, 8).At(0, 0.17f, 0);
    b.Dome(0.11f, Rgb(0xF5F5B0), 8).Scale(1, 0.5f, 1).Turn(90, 0, 0).At(0, 0.15f, 0.108f);
    b.Ellipsoid({0.225f, 0.125f, 0.16f}, kGreen, 10).At(0, 0.37f, 0.02f);
    b.Sphere(0.085f, kGreen, 6).Turn(90, 0, 0).At(0.115f, 0.485f, 0.03f).MirrorX();
    GoogleEyes(b, {0.115f, 0.487f, 0.065f}, 0.066f);
    // A flat smile would stick out from the rounded face. The warp pulls it back with the square
    // of x, by about 0.022 at the corners.
    Smile(b, 0.22f, 0.011f, Rgb(0x8A1F30))
        .Warp([](Vec3 p) { return p - kForward * (1.8f * p.x * p.x); })
        .At(0, 0.325f, 0.176f);
    Spot(b, {0.155f, 0.36f, 0.137f}, {0.6f, 0, 1}, 0.028f, kPink, 6).MirrorX();
    b.Ellipsoid({0.07f, 0.115f, 0.1f}, kLeaf, 6).Turn(0, 0, -28).At(0.195f, 0.115f, 0).MirrorX();
    b.Rod({0.125f, 0.23f, 0.09f}, {0.11f, 0.02f, 0.16f}, 0.028f, kLeaf, 4).MirrorX();
    // Repeating before mirroring makes the second foot's offset point outwards on both sides.
    b.Cone(0.075f, 0.05f, kLeaf, 3).Turn(0, 60, 0).At(0.115f, 0.025f, 0.17f).Repeat(2, {0.13f, 0, -0.1f}).MirrorX();
}

void Scarecrow(MeshBuilder& b) {
    const Color straw = Rgb(0xF7CE52);
    b.Frustum(0.11f, 0.05f, 0.04f, kDarkWood, 6).At(0, 0.02f, 0);
    b.Box({0.04f, 0.2f, 0.04f}, kDarkWood).At(0, 0.1f, 0);
    b.Box({0.24f, 0.24f, 0.13f}, kBlue).Taper(0.75f, 0.8f).Band(-0.07f, -0.04f, kDarkWood).At(0, 0.28f, 0);
    b.Frustum(0.04f, 0.056f, 0.2f, kRed, 6).Band(-0.02f, 0.02f, kSnow).Turn(0, 0, -86).At(0.17f, 0.36f, 0).MirrorX();
    Patch(b, {0.05f, 0.05f}, kYellow).Turn(0, 0, 15).At(0.04f, 0.29f, 0.064f);
    // At fan 0 the straw points straight out of the sleeve along +x. The other two tilt by 30
    // degrees and shift by 0.03 the same way, so they spread like fingers.
    for (float fan : {-30.0f, 0.0f, 30.0f})
        b.Cone(0.028f, 0.11f, straw, 3).Turn(0, 0, fan - 90).At(0.3f, 0.365f + fan * 0.001f, 0).MirrorX();
    b.Cone(0.035f, 0.1f, straw, 3).Turn(0, 0, 180).At(-0.09f, 0.12f, 0.025f).Repeat(4, {0.06f, 0, 0});
    b.Sphere(0.11f, Rgb(0xF6DDAE), 8).At(0, 0.485f, 0);
    BeadEyes(b, {0.045f, 0.505f, 0.095f}, 0.02f);
    b.Cone(0.018f, 0.06f, kOrange, 4).Turn(90, 0, 0).At(0, 0.48f, 0.13f);
    Smile(b, 0.09f, 0.007f, kInk).At(0, 0.435f, 0.092f);
    // The red band's limits match two heights of the profile, so it fills exactly the ring between
    // brim and crown.
    b.Lathe({{0.2f, 0}, {0.095f, 0.025f}, {0.08f, 0.06f}, {0.04f, 0.135f}}, straw, 9)
        .Band(0.025f, 0.06f, kRed)
        .Turn(-12, 0, 9)
        .At(0, 0.555f, -0.01f);
}

}  // namespace corvenly::toybox
