/*
 * Each public function fills a `MeshBuilder` with one everyday object to shoot at, standing on the
 * ground with its front towards +z. `Crate` is the common base of the three boxes and returns the
 * depth at which their signs are painted. Flat details are stacked in steps of a few thousandths,
 * so that each stays visible in front of the one below; a change to a body's depth has to be
 * carried on to the details upon it.
 */
#include "content/models/targets/Toybox.h"

namespace corvenly::toybox {
namespace {

/// A box with a batten along each edge. Returns the z of its front panel, plus room for a painted sign.
float Crate(MeshBuilder& b, Vec3 size, Color panels, Color battens) {
    constexpr float kBatten = 0.06f, kRecess = 0.015f;
    // Centres of the outer battens, set so that their outer faces end flush with `size`. For a
    // side of 0.5 the centre is 0.22, and 0.22 + 0.03 = 0.25.
    const Vec3 edge = (size - kBatten) / 2.0f;
    const float middle = size.y / 2;
    // The band is given about the box's own middle, so it has to come before `At` lifts the box
    // onto the ground.
    b.Box(size - 2 * kRecess, panels).Band(-size.y / 7, size.y / 7, panels.Shaded(0.92f)).At(0, middle, 0);
    b.Box({kBatten, size.y, kBatten}, battens).At(edge.x, middle, edge.z).MirrorX().MirrorZ();
    // The way from a bottom batten to its twin at the top. For a height of 0.5 it is 0.44, which
    // takes the centre from 0.03 to 0.47.
    const Vec3 rise(0, 2 * edge.y, 0);
    // Rails are shorter by two battens, so they fit between the corner posts and do not run into
    // them.
    b.Box({size.x - 2 * kBatten, kBatten, kBatten}, battens.Shaded(1.1f))
        .At(0, kBatten / 2, edge.z)
        .Repeat(2, rise)
        .MirrorZ();
    b.Box({kBatten, kBatten, size.z - 2 * kBatten}, battens.Shaded(1.1f))
        .At(edge.x, kBatten / 2, 0)
        .Repeat(2, rise)
        .MirrorX();
    // For a depth of 0.5 this gives 0.239: 0.004 in front of the panel, yet behind the battens,
    // which reach 0.25.
    return size.z / 2 - kRecess + 0.004f;
}

}  // namespace

void TargetDisc(MeshBuilder& b) {
    b.Cylinder(0.29f, 0.06f, kWood, 18).Turn(90, 0, 0).At(0, 0.39f, 0);
    Bullseye(b, 0.27f, {kRed, kSnow, kRed, kSnow, kRed}, 18).At(0, 0.39f, 0.031f);
    // Turned by 180 degrees to face backwards, and set just behind the wood, which ends at z =
    // -0.03.
    b.Disc(0.2f, kRed, 10).Turn(0, 180, 0).At(0, 0.39f, -0.033f);
    b.Box({0.07f, 0.1f, 0.04f}, kDarkWood).At(0, 0.08f, 0);
    b.Box({0.3f, 0.05f, 0.18f}, kDarkWood).Taper(0.8f, 0.7f).At(0, 0.025f, 0);
}

void FogBox(MeshBuilder& b) {
    const float front = Crate(b, Vec3(0.5f), Rgb(0x8E7AD6), Rgb(0x56439E));
    // The third number is the radius of the puff. All puffs and the bar below share one colour and
    // depth, so together they read as a single cloud.
    for (Vec3 puff :
         {Vec3(-0.095f, 0.225f, 0.06f), {-0.02f, 0.275f, 0.085f}, {0.07f, 0.25f, 0.068f}, {0.115f, 0.212f, 0.047f}})
        b.Disc(puff.z, kSnow, 10).At(puff.x, puff.y, front).MirrorZ();
    Patch(b, {0.21f, 0.06f}, kSnow).At(0.01f, 0.195f, front).MirrorZ();
    b.Dome(0.11f, kSnow, 7).At(0.03f, 0.48f, 0.05f);
    b.Dome(0.075f, kSnow, 6).At(-0.09f, 0.48f, 0.08f);
}

void BulletSupply(MeshBuilder& b) {
    const float front = Crate(b, {0.56f, 0.36f, 0.36f}, Rgb(0x6FA043), Rgb(0x40682B));
    Patch(b, {0.19f, 0.06f}, kYellow).At(0, 0.18f, front).Around(2, kForward, {0, 0.18f, 0});
    Patch(b, {0.06f, 0.19f}, kYellow).At(0, 0.18f, front);
    // The rounds start at 0.34, slightly below the top panel at 0.345, so that they seem to stand
    // in the box. The band from 0.16 up colours the tip alone.
    b.Lathe({{0.055f, 0}, {0.055f, 0.16f}, {0.038f, 0.24f}, {0, 0.29f}}, kGold, 7)
        .Band(0.16f, 1, Rgb(0xE06A2E))
        .Gloss()
        .At(-0.14f, 0.34f, 0)
        .Repeat(3, {0.14f, 0, 0});
}

void FrisbeeBox(MeshBuilder& b) {
    const float front = Crate(b, {0.54f, 0.38f, 0.4f}, kWood, kTeal.Shaded(0.85f));
    // Adds a new disc on each call and returns the part, so that the caller can pose it.
    const auto frisbee = [&](Color color) {
        return b.Lathe({{0.16f, 0}, {0.145f, 0.025f}, {0.1f, 0.034f}, {0.07f, 0.036f}}, color, 12)
            .Band(0.034f, 0.0359f, kSnow)
            .Gloss(0.6f);
    };
    frisbee(kRed).Turn(78, 0, 0).At(0.1f, 0.45f, 0.03f);
    frisbee(kYellow).Turn(78, -12, 0).At(-0.11f, 0.48f, -0.07f);
    b.Disc(0.13f, kRed, 10).Scale(1, 0.42f, 1).Turn(0, 0, -14).At(-0.04f, 0.19f, front);
    Patch(b, {0.09f, 0.016f}, kSnow).Turn(0, 0, -14).At(0.145f, 0.11f, front).Repeat(3, {0.005f, 0.04f, 0});
}

void PetrolDrum(MeshBuilder& b) {
    b.SetInside(kSteel);
    b.Lathe({{0.225f, 0},
             {0.225f, 0.03f},
             {0.21f, 0.04f},
             {0.21f, 0.13f},
             {0.228f, 0.15f},
             {0.21f, 0.17f},
             {0.21f, 0.43f},
             {0.228f, 0.45f},
             {0.21f, 0.47f},
             {0.21f, 0.56f},
             {0.225f, 0.57f},
             {0.225f, 0.6f},
             {0.2f, 0.6f},
             {0.2f, 0.58f}},
            kRed, 12)
        .PaintFaces([](Vec3 p) {
            // Darkens the hoops round 0.15 and 0.45 and the foot. A face at 0.14 gives | 0.16 -
            // 0.15 | = 0.01 and is dark; one at 0.3 gives 0.15 and stays red.
            return std::abs(std::abs(p.y - 0.3f) - 0.15f) < 0.02f || p.y < 0.04f ? kRed.Shaded(0.72f) : kRed;
        })
        .Gloss(0.6f);
    b.Cylinder(0.04f, 0.05f, kSteel, 6).At(0.09f, 0.6f, 0.05f);
    // Its front is at z = 0.215, and the flame lies at 0.218. Both are mirrored, so the sign shows
    // from behind as well.
    b.Box({0.18f, 0.18f, 0.05f}, kYellow).Turn(0, 0, 45).At(0, 0.3f, 0.19f).MirrorZ();
    b.Sheet({{0, -0.07f},
             {0.04f, -0.055f},
             {0.055f, -0.015f},
             {0.035f, 0.04f},
             {0.02f, 0.015f},
             {-0.005f, 0.085f},
             {-0.05f, 0.005f},
             {-0.045f, -0.05f}},
            kInk)
        .At(0, 0.3f, 0.218f)
        .MirrorZ();
}

void RoadCone(MeshBuilder& b) {
    const Color orange = Rgb(0xFF6A1A);
    b.BevelBox({0.44f, 0.055f, 0.44f}, 0.018f, orange.Shaded(0.85f)).At(0, 0.0275f, 0);
    // The cone starts at 0.05, inside the base, whose top is at 0.055.
    b.Lathe({{0.175f, 0.05f}, {0.045f, 0.6f}, {0.028f, 0.62f}}, orange, 12)
        .Band(0.18f, 0.28f, kSnow)
        .Band(0.39f, 0.48f, kSnow);
}

void RecyclingBin(MeshBuilder& b) {
    const Color green = Rgb(0x2DB35A);
    b.BevelBox({0.35f, 0.5f, 0.32f}, 0.025f, green).Taper(1.2f, 1).At(0, 0.27f, 0);
    b.BevelBox({0.47f, 0.07f, 0.38f}, 0.022f, green.Shaded(0.72f)).At(0, 0.54f, 0);
    b.Tube({{-0.08f, 0.56f, 0}, {-0.065f, 0.615f, 0}, {0.065f, 0.615f, 0}, {0.08f, 0.56f, 0}}, 0.016f, kInk, 4);
    b.Cylinder(0.07f, 0.05f, kInk, 8).Turn(0, 0, 90).At(0.2f, 0.07f, -0.08f).MirrorX();
    b.Box({0.12f, 0.025f, 0.07f}, kYellow).At(0, 0.035f, 0.17f);
    // Three arrows chase each other round a triangle.
    b.Sheet({{-0.095f, -0.075f},
             {0.01f, -0.075f},
             {0.01f, -0.1f},
             {0.07f, -0.057f},
             {0.01f, -0.014f},
             {0.01f, -0.04f},
             {-0.075f, -0.04f}},
            kSnow)
        .At(0, 0.27f, 0.163f)
        .Around(3, kForward, {0, 0.27f, 0})
        .MirrorZ();
}

void Mailbox(MeshBuilder& b) {
    b.SetInside(kSteel);
    // Two lower corners and then the arc from right to left, which keeps the outline in one
    // direction. `wall` is how far the straight sides go down below the arc's centre.
    const auto arch = [](float radius, float wall) {
        Outline outline{{-radius, -wall}, {radius, -wall}};
        for (Vec3 point : ArcPath(radius, 0, 180, 7)) outline.emplace_back(point);
        return outline;
    };
    // The box is built facing straight ahead and then turned as a whole, so its details can use
    // plain offsets. From the door at 0.215 to the seal at 0.239, each is further forward than the
    // last. The post needs the same turn of 30 degrees to stay in line.
    b.Group([&](MeshBuilder& box) {
         box.Extrude(arch(0.16f, 0.16f), 0.42f, kBlue, 0.012f).Gloss(0.6f);
         box.Extrude(arch(0.135f, 0.135f), 0.02f, kNavy).At(0, 0, 0.215f);
         box.Box({0.2f, 0.13f, 0.012f}, kSnow).At(0, -0.02f, 0.228f);
         box.Sheet({{-0.1f, 0.045f}, {0, -0.035f}, {0.1f, 0.045f}}, Rgb(0xD3DAEA)).At(0, 0, 0.236f);
         box.Disc(0.022f, kRed, 6).At(0, -0.025f, 0.239f);
         box.Box({0.016f, 0.31f, 0.028f}, kRed).At(-0.17f, 0.1f, 0.08f);
         box.Box({0.016f, 0.09f, 0.15f}, kRed).At(-0.17f, 0.21f, 0);
     })
        .Turn(0, 30, 0)
        .At(0, 0.44f, 0);
    b.Box({0.08f, 0.28f, 0.08f}, kWood).Turn(0, 30, 0).At(0, 0.15f, 0);
    b.Frustum(0.15f, 0.09f, 0.05f, kDarkWood, 8).At(0, 0.025f, 0);
}

void PrizeMachine(MeshBuilder& b) {
    b.SetInside(kSteel);
    b.BevelBox({0.46f, 0.42f, 0.3f}, 0.03f, kRed).Gloss(0.6f).At(0, 0.29f, 0);
    b.Box({0.5f, 0.16f, 0.38f}, kPurple).Taper(0.95f, 0.85f).At(0, 0.08f, 0.02f);
    Patch(b, {0.22f, 0.06f}, kInk).Turn(-10, 0, 0).At(0, 0.07f, 0.202f);
    Outline crown;
    // Flattens the half circle to 0.8 of its height, so the crown rises 0.16 instead of 0.2.
    for (Vec3 point : ArcPath(0.2f, 0, 180, 6)) crown.emplace_back(point.x, point.y * 0.8f);
    b.Extrude(crown, 0.22f, kGold).At(0, 0.5f, 0);
    StarBadge(b, 0.065f, kRed).At(0, 0.57f, 0.113f);
    b.Box({0.39f, 0.21f, 0.02f}, kGold).At(0, 0.335f, 0.15f);
    // Windows and sevens use the same start and step of 0.12, which keeps each digit in the middle
    // of its window.
    Patch(b, {0.105f, 0.165f}, kSnow).Glow(0.5f).At(-0.12f, 0.335f, 0.162f).Repeat(3, {0.12f, 0, 0});
    const Outline seven{{0.038f, 0.055f},  {-0.038f, 0.055f}, {-0.038f, 0.03f}, {-0.004f, -0.055f},
                        {0.026f, -0.055f}, {-0.008f, 0.028f}, {0.038f, 0.028f}};
    b.Sheet(seven, kRed).At(-0.12f, 0.335f, 0.165f).Repeat(3, {0.12f, 0, 0});
    b.Tube({{-0.22f, 0.26f, 0}, {-0.29f, 0.28f, 0}, {-0.3f, 0.5f, 0.03f}}, 0.016f, kSteel, 4);
    b.Sphere(0.048f, kYellow, 8).Gloss().At(-0.3f, 0.52f, 0.03f);
}

void AlarmClock(MeshBuilder& b) {
    const Vec3 hub(0, 0.28f, 0);
    // Turned about the y axis first and then tipped forward, so heights in the profile become
    // depths: the rim comes to 0.085 and the dial at 0.073 lies sunk within it. Marks, hands and
    // cap follow in steps of 0.003.
    b.Lathe({{0.19f, -0.08f}, {0.23f, -0.05f}, {0.23f, 0.06f}, {0.205f, 0.085f}, {0.185f, 0.07f}}, kTeal, 14)
        .Gloss()
        .Turn(90, 0, 0)
        .At(hub);
    b.Disc(0.187f, kSnow, 14).Glow(0.3f).At(hub + kForward * 0.073f);
    Patch(b, {0.014f, 0.032f}, kInk).At(hub + Vec3(0, 0.152f, 0.076f)).Around(12, kForward, hub);
    // Positive angles turn to the left as seen from the front. The long hand at 60 points to ten,
    // and the short one at -55 is 55 / 30, or about 1.83 hours, past twelve: the clock shows ten
    // to two.
    const auto hand = [&](float length, float degrees) {
        b.Sheet({{-0.016f, -0.02f}, {0.016f, -0.02f}, {0.008f, length}, {-0.008f, length}}, kInk)
            .Turn(0, 0, degrees)
            .At(hub + kForward * 0.079f);
    };
    hand(0.13f, 60);
    hand(0.095f, -55);
    b.Disc(0.022f, kRed, 6).At(hub + kForward * 0.082f);
    b.Dome(0.105f, kGold, 8).Gloss().Scale(1, 0.8f, 1).Turn(0, 0, -34).At(0.14f, 0.49f, 0).MirrorX();
    b.Tube(ArcPath(0.13f, 25, 155, 4), 0.012f, kSteel, 4).At(0, 0.5f, 0);
    b.Rod({0.11f, 0.11f, 0}, {0.17f, 0.014f, 0}, 0.024f, kGold, 5).MirrorX();
}

void Toaster(MeshBuilder& b) {
    b.BevelBox({0.54f, 0.32f, 0.3f}, 0.065f, Rgb(0x8FE0D2)).Gloss().At(0, 0.19f, 0);
    b.BevelBox({0.56f, 0.06f, 0.32f}, 0.02f, kSteel).Gloss().At(0, 0.03f, 0);
    b.Box({0.38f, 0.012f, 0.055f}, kInk).At(0, 0.35f, 0.045f).MirrorZ();
    const Outline bread = MirroredOutline({{0, -0.12f},
                                           {0.125f, -0.12f},
                                           {0.125f, 0.04f},
                                           {0.155f, 0.075f},
                                           {0.135f, 0.125f},
                                           {0.06f, 0.145f},
                                           {0, 0.135f}});
    // The two slices lean opposite ways and differ by 0.06 in height. Their lower edges, near 0.34
    // and 0.28, both stay below the toaster's top at 0.35, and z = 0.045 on either side matches
    // the slots.
    for (float side : {-1.0f, 1.0f})
        b.Group([&](MeshBuilder& toast) {
             toast.Extrude(bread, 0.035f, Rgb(0xB9692A));
             // Scaled to 0.85, the pale face leaves a rim of crust. It lies at 0.02, just outside
             // the crust's half thickness of 0.0175.
             toast.Sheet(bread, Rgb(0xFBD893)).Scale(0.85f).At(0, 0, 0.02f).MirrorZ();
         })
            .Turn(0, 0, side * 6)
            .At(side * -0.02f, 0.43f - side * 0.03f, side * 0.045f);
    b.Box({0.08f, 0.035f, 0.09f}, kRed).At(-0.3f, 0.25f, 0);
    // The knob's face is at z = 0.175, and its red mark at 0.177.
    b.Cylinder(0.05f, 0.03f, kSnow, 8).Turn(90, 0, 0).At(-0.11f, 0.18f, 0.16f);
    Patch(b, {0.014f, 0.045f}, kRed).At(-0.11f, 0.2f, 0.177f);
    Patch(b, {0.17f, 0.016f}, kSnow).At(0.08f, 0.145f, 0.152f).Repeat(3, {0, 0.04f, 0});
}

}  // namespace corvenly::toybox
