/*
 * Assembles the turning machines and registers each builder under its model path. A builder adds a
 * support component to the root, sets up the frame or track, and hangs the moving parts on one
 * another, so that a slot takes on the motion of everything that carries it. Slots are made
 * through `Seat` and `Seats`, which are given the support, or with `UprightSlot`, after which some
 * builders fill the support's lists themselves. Parts are looked up by name in places, so the
 * helper that adds a part must run before the code that asks for it.
 */
#include "content/supports/MachineKit.h"
#include "content/supports/Supports.h"
#include "targetmode/supports/RotatingSupports.h"

namespace corvenly {
namespace {

using namespace parts;

// Puts the sliding on the slot itself and returns the component, which the callers enter in their
// support's list.
DiBanControl& Slider(GameObject& slot, float strokeSeconds) {
    auto& slider = slot.Add<DiBanControl>();
    slider.time = strokeSeconds;
    return slider;
}

/// A big wheel whose cars slide along the spokes.
void BigWheel(GameObject& root) {
    auto& support = root.Add<RotatePoleControl>();
    const Vec3 axle{0, 1.5f, kFrameZ};
    Trestle(root, axle, 1.1f, kBlue);
    Flagpole(root, {2.35f, 0, kFrameZ}, 2, kRed);
    Flagpole(root, {-2, 0, kFrameZ}, 2, kRed);
    // The depths add up: -0.55 for the frame, 0.2 for the ring and 0.45 for the cars bring the
    // slots to z = 0.1, in front of both.
    GameObject& ring = root.AddChild("八角圆环", axle + 0.2f * kForward);
    Spin(ring, eAxis::z, 26);
    // Eight spokes from 45 degrees on lie 45 degrees apart, so the cars at 0, 90, 180 and 270 each
    // have one to slide along. The default four would leave the cars between spokes.
    Octagon(ring, 1.25f, kRed, 8);
    GameObject& cars = ring.AddChild("生成点", {0, 0, 0.45f});
    for (int i = 0; i < 4; ++i)
        support.dibanList.push_back(Slider(UprightSlot(cars, Polar(0.9f, 90.0f * float(i)), 0.8f), 1.2f));
}

/// A column on the track, with a motor that climbs it. Returns the empty ring on the motor.
GameObject& ClimbingRing(GameObject& root, Color color, float height, int slots) {
    // Each part is a child of the one before: the column slides sideways, the motor climbs it and
    // the ring turns on the motor, so a slot makes all three motions at once.
    root.Add<FixedDiscPoleControl>();
    GameObject& column = root.AddChild("圆形柱子", {0, 0, kFrameZ});
    Glide(column, eAxis::x, 1.35f, 11);
    // Green alone gives a plain column, which serves the sunflower as its stem; other colours are
    // striped.
    Pole(column, {0, 0.3f, 0}, {0, height, 0}, color, 0.1f, color != kGreen);
    GameObject& motor = column.AddChild("马达", {0, 1.5f, 0.1f});
    Glide(motor, eAxis::y, 0.25f, 4);
    Motor(motor, kNavy);
    GameObject& ring = motor.AddChild("八角圆环", {0, 0, 0.2f});
    Spin(ring, eAxis::z, 34);
    GameObject& points = ring.AddChild("生成点", {0, 0, 0.45f});
    // Four slots come to 45, 135, 225 and 315 degrees, on the spokes of a default `Octagon`. Five
    // come 72 degrees apart, from 45 to 333.
    for (int i = 0; i < slots; ++i) UprightSlot(points, Polar(0.63f, 45 + 360.0f * float(i) / float(slots)), 0.84f);
    return ring;
}

/// A drop tower with a ring.
void RingTower(GameObject& root) {
    Track(root, kOrange);
    Octagon(ClimbingRing(root, kOrange, 2.6f, 4), 0.8f, kPurple);
    // `ClimbingRing` has added this column by now; the lookup would have nothing to find before
    // that call.
    GameObject& column = root.At("圆形柱子");
    // The column's origin is at deck level, while `Sled` reaches down from its parent. A child 0.4
    // up therefore acts as the parent, and both 0.4s must stay equal.
    Sled(column.AddChild("Foot", {0, 0.4f, 0}), 0.4f, kOrange);
    Solid(column, "Spire", MeshOnce([](MeshBuilder& b) {
              b.Cone(0.3f, 0.36f, kPurple, 8).Sectors(8, {kPurple, kGold}).At(0, 0.2f, 0);
          }),
          {0, 2.58f, 0});
}

/// A sunflower in a pot.
void Sunflower(GameObject& root) {
    Track(root, kGreen);
    GameObject& head = ClimbingRing(root, kGreen, 1.8f, 5);
    Solid(
        head, "Flower", MeshOnce([](MeshBuilder& b) {
            const Outline petal{{0, 0.3f}, {0.3f, 0.62f}, {0.24f, 0.88f}, {0, 1.08f}, {-0.24f, 0.88f}, {-0.3f, 0.62f}};
            b.Extrude(petal, 0.04f, kGold).Around(8, kForward);
            // Eight petals leave 45 degrees from one to the next, so half of that, 22.5, puts the
            // rear petals in the gaps of the front ones.
            b.Sheet(petal, kOrange).Turn(0, 0, 22.5f).At(0, 0, -0.03f).Around(8, kForward);
            b.Cylinder(0.42f, 0.12f, Rgb(0x8A4F2B), 8).Along(kForward);
            b.Disc(0.05f, kCream, 6).At(0.12f, 0.09f, 0.065f).MirrorX();
            b.Tube(ArcPath(0.18f, 205, 335, 4), 0.025f, kCream, 4).At(0, 0, 0.06f);
        }),
        {}, DiscBoxes(1, 0.1f));
    // The pot hangs on the column, not on the head, so it slides along without turning. It reaches
    // from 0.14 to 0.54 and so hides the stem's lower end at 0.3.
    Solid(root.At("圆形柱子"), "Pot", MeshOnce([](MeshBuilder& b) {
              b.Lathe({{0.24f, 0}, {0.33f, 0.28f}, {0.39f, 0.28f}, {0.39f, 0.4f}}, Rgb(0xD9683F));
              b.Extrude({{0, 0}, {0.4f, -0.06f}, {0.85f, 0.2f}, {0.35f, 0.26f}}, 0.04f, kGreen)
                  .At(0.05f, 0.42f, 0)
                  .MirrorX();
          }),
          {0, kRailTop, 0});
}

/// The motor "小马达1" at axle height on a sled.
GameObject& SledMotor(GameObject& root, Color color, float reach, float period) {
    Track(root, color);
    // The motor carries its own `Glide`, and callers add a `Rock` or `Spin` to the same object, so
    // everything hung on it both travels and turns.
    GameObject& motor = root.AddChild("小马达1", {0, kAxleY, kFrameZ + 0.14f});
    Glide(motor, eAxis::x, reach, period);
    // The last argument takes back the 0.14 by which the motor stands in front of the frame line,
    // so that the sled meets the track.
    Sled(motor, kAxleY, color, 0.14f);
    return motor;
}

/// Adds the left and the right crossbar, and has `fill` build each, given its side: 1 is the player's left.
void Crossbars(GameObject& carrier, float distance, const std::function<void(GameObject&, float side)>& fill) {
    for (auto [name, side] : {std::pair{"左横杆", 1.0f}, {"右横杆", -1.0f}}) {
        GameObject& crossbar = carrier.AddChild(name, {distance * side, 0, 0.13f});
        Spin(crossbar, eAxis::z, 50);
        fill(crossbar, side);
    }
}

/// A long seesaw with a twirling baton at each end.
void LongSeesaw(GameObject& root) {
    auto& support = root.Add<PoleRoateMultiControl>();
    GameObject& motor = SledMotor(root, kTeal, 0.52f, 6);
    Rock(motor, eAxis::z, 18, 6);
    Motor(motor, kTeal, 0.26f);
    Bar(motor, 1.28f, kRed);
    // The batons sit on the bar's ends, so both lengths are 1.28. Tilted by 18 degrees, an end is
    // 1.28 * sin 18 = 0.40 off the axle's height, and a seat adds 0.42: 0.82 in all, within the
    // 0.86 that `kAxleY` allows.
    Crossbars(motor, 1.28f, [&](GameObject& crossbar, float) {
        Bar(crossbar, 0.42f, kGold);
        Seats(support, crossbar, 2, 0.42f);
    });
}

/// A bicycle that rears up, with targets on its wheels.
void Bicycle(GameObject& root) {
    auto& support = root.Add<PoleRoateMultiControl>();
    GameObject& motor = SledMotor(root, kBlue, 0.72f, 7);
    Rock(motor, eAxis::z, 14, 6);
    Motor(motor, kGold);
    // The one box covers just the saddle and the top tube. Without it `Solid` would take the
    // bounds of the whole mesh, and the open frame would stop bullets like a wall.
    Solid(motor, "Frame", MeshOnce([](MeshBuilder& b) {
              const Vec3 saddle{-0.3f, 0.8f, 0}, head{0.62f, 0.8f, 0}, rear{-1, 0, 0};
              for (auto [from, to] : {std::pair{rear, saddle},
                                      {rear, Vec3()},
                                      {Vec3(), saddle},
                                      {saddle, head},
                                      {Vec3(), head},
                                      {head, Vec3(1, 0, 0)}})
                  b.Rod(from, to, 0.065f, kGreen, 5).Gloss();
              b.Tube({head, {0.56f, 1.02f, 0}, {0.3f, 1.04f, 0.1f}}, 0.04f, kSteel, 5);
              b.Ellipsoid({0.26f, 0.08f, 0.13f}, kNavy, 6).At(-0.33f, 0.92f, 0);
              b.Sphere(0.09f, kLamp, 6).Glow().At(0.73f, 0.86f, 0);
          }),
          {}, {{{-0.4f, 0.72f, -0.06f}, {0.7f, 1, 0.06f}}});
    // The distance of 1 matches the frame, whose rods end at x = -1 and x = 1.
    Crossbars(motor, 1, [&](GameObject& wheel, float) {
        PrizeWheel(wheel, 0.64f, kRubber, {kSky, kCream});
        Seats(support, wheel, 2, 0.44f);
    });
}

/// A wheel of fortune with two cranks.
void FortuneWheel(GameObject& root) {
    auto& support = root.Add<DiscRoateMultiControl>();
    GameObject& motor = SledMotor(root, kRed, 1.3f, 10);
    Spin(motor, eAxis::z, 30);
    PrizeWheel(motor, 1.1f, kPurple, {kSky, kCream, kPink, kCream});
    Crossbars(motor, 0.6f, [&](GameObject& crank, float side) {
        Bar(crank, 0.25f, kNavy);
        // The side's sign turns each seat outwards, to 0.6 + 0.25 = 0.85 from the axle, just under
        // the limit of 0.86.
        Seat(support, crank, {0.25f * side, 0, 0});
    });
}

/// Two great cogs.
void Cogs(GameObject& root) {
    auto& support = root.Add<DisksRoatePoleControl>();
    for (float side : {1.0f, -1.0f}) {
        const Color color = side > 0 ? kOrange : kTeal;
        // The teeth reach 1.04 + 0.12 = 1.16 from the axle. At 1.25 the cogs thus clear each other
        // in the middle, and their outer edge, at 2.41, stays within the envelope's 2.6.
        const Vec3 axle{1.25f * side, kAxleY, kFrameZ};
        Base(root, {axle.x, 0, axle.z}, 0.42f, kNavy);
        Pole(root, {axle.x, 0.2f, axle.z}, axle, kSteel, 0.1f, false);
        GameObject& cog = root.AddChild(side > 0 ? "LeftCog" : "RightCog", axle + 0.2f * kForward);
        (side > 0 ? support.A : support.B).push_back(Spin(cog, eAxis::z, 32));
        // The mesh depends on the side's colour, so its key has to differ by side too; the cog's
        // name does.
        MeshPtr mesh = MeshOnce(cog.name(), [&](MeshBuilder& b) {
            b.Cylinder(0.95f, 0.14f, color, 24).Gloss().Along(kForward);
            b.Box({0.3f, 0.24f, 0.13f}, color).Taper(0.6f, 1).At(0, 1.04f, 0).Around(12, kForward);
            // The cylinder's front face is at 0.07. Each layer painted on it lies a few
            // thousandths further out, so that no two share a plane and flicker.
            b.Disc(0.78f, color.Shaded(0.75f), 24).At(0, 0, 0.072f);
            b.Disc(0.13f, kCream, 8).At(0, 0.52f, 0.076f).Around(6, kForward);
            b.Disc(0.24f, kNavy, 6).At(0, 0, 0.076f);
            Star(b, 0.17f).At(0, 0, 0.08f);
        });
        Solid(cog, "Cog", mesh, {}, DiscBoxes(1.08f, 0.14f));
        // Seats at 30 and 210 degrees on one cog and at -30 and 150 on the other start as mirror
        // images.
        Seats(support, cog, 2, 0.74f, side > 0 ? 30 : -30);
    }
}

/// A juggling robot, along whose arms the targets slide.
void Robot(GameObject& root) {
    auto& support = root.Add<CombinationPoleControl>();
    // The robot stands at z = 0 and not on the frame line, so its track is moved there as well.
    Track(root, kBlue, 0);
    GameObject& body = root.AddChild("Robot");
    support.mainPoleM = Glide(body, eAxis::x, 0.75f, 7);
    // One box follows the trunk and the other the base, which begins at 0.14, the top of the rail.
    // The arms bring their own boxes.
    Solid(body, "Body", MeshOnce([](MeshBuilder& b) {
              b.BevelBox({0.9f, 0.3f, 0.6f}, 0.1f, kRubber).At(0, 0.29f, 0);
              b.Disc(0.08f, kSteel, 8).At(-0.26f, 0.29f, 0.305f).Repeat(3, {0.26f, 0, 0});
              b.Cylinder(0.1f, 1.9f, kSteel, 8).At(0, 1.3f, 0);
              b.BevelBox({0.46f, 0.72f, 0.36f}, 0.07f, kBlue).Gloss().At(0, 1.36f, 0);
              Star(b, 0.16f).At(0, 1.45f, 0.185f);
              b.Disc(0.05f, kRed, 6).Glow().At(0.09f, 1.16f, 0.185f).MirrorX();
              b.BevelBox({0.56f, 0.5f, 0.44f}, 0.08f, kBlue).Gloss().At(0, 2.42f, 0);
              b.Disc(0.1f, kCream, 8).Glow(0.6f).At(0.13f, 2.48f, 0.225f).MirrorX();
              b.Disc(0.045f, kNavy, 6).At(0.13f, 2.48f, 0.23f).MirrorX();
              b.Box({0.28f, 0.07f, 0.02f}, kCream).At(0, 2.29f, 0.22f);
              b.Rod({0, 2.6f, 0}, {0, 2.85f, 0}, 0.02f, kSteel, 4);
              b.Sphere(0.08f, kRed, 6).Glow(0.6f).At(0, 2.88f, 0);
          }),
          {}, {{{-0.2f, 0.14f, -0.18f}, {0.2f, 2.67f, 0.18f}}, {{-0.45f, 0.14f, -0.3f}, {0.45f, 0.44f, 0.3f}}});
    struct Arms {
        float y;
        eAxis axis;
        float degrees;
    };
    // The upper arms tilt about z and the lower ones sweep level about y. At 28 degrees a lower
    // tip swings 1.65 * sin 28 = 0.77 out of line, within the envelope's half depth of 1.1.
    for (const Arms& arms : {Arms{1.92f, eAxis::z, 11}, {0.72f, eAxis::y, 28}}) {
        GameObject& bar = body.AddChild("Arms", {0, arms.y, 0});
        support.rotatePoleList.push_back(Rock(bar, arms.axis, arms.degrees, 5));
        Pole(bar, {-1.65f, -0.06f, 0}, {1.65f, -0.06f, 0}, kOrange);
        Hub(bar, {0, -0.06f, 0.12f}, 0.16f, kRed);
        GameObject& slides = bar.AddChild("Slides", {0, 0.06f, 0});
        for (float x : {1.45f, -1.45f}) {
            GameObject& slot = UprightSlot(slides, {x, 0, 0});
            // Both lists are filled in the same pass, so equal indices mean the same slot: upper
            // arm first, and on each arm the +x side first.
            support.diban.push_back(slot);
            support.dibanControl.push_back(Slider(slot, 1.7f));
        }
    }
}

}  // namespace

// The builders are handed over as functions; none is called here.
void RegisterRotatingMachines() {
    RegisterTemplate(ModelPath("旋转支架"), BigWheel);
    RegisterTemplate(ModelPath("固定圆盘支架"), RingTower);
    RegisterTemplate(ModelPath("固定圆盘改良支架"), Sunflower);
    RegisterTemplate(ModelPath("长杆多旋转支架"), LongSeesaw);
    RegisterTemplate(ModelPath("双圆盘旋转支架"), Bicycle);
    RegisterTemplate(ModelPath("圆盘多旋转支架"), FortuneWheel);
    RegisterTemplate(ModelPath("左右圆盘旋转支架"), Cogs);
    RegisterTemplate(ModelPath("原地组合支架"), Robot);
}

}  // namespace corvenly
