/*
 * Supplies the parts that machines are put together from, such as frames, tracks, wheels and
 * seats. A part with variants is drawn as a mesh under a key that carries the sizes and colours it
 * depends on, then hung on the parent object; some hand over a few plain boxes as well, simpler
 * than the drawn shape. Wheels, rings and seats lie in the plane facing z, so one angle-to-point
 * helper places their pieces. Adding seats also fills the support's diban, in the order of the
 * calls.
 */
#include "content/supports/MachineKit.h"

namespace corvenly::parts {
namespace {

Bounds BoxAt(Vec3 center, Vec3 halfSize) {
    return {center - halfSize, center + halfSize};
}

}  // namespace

// Counts degrees from +x towards +y, in the plane of a wheel that faces z: radius 0.54 at 45
// degrees gives x = y = 0.38.
Vec3 Polar(float radius, float degrees, float z) {
    return {radius * std::cos(degrees * kDegToRad), radius * std::sin(degrees * kDegToRad), z};
}

MeshPart BulbRing(MeshBuilder& b, float radius, float z, int count) {
    return b.Disc(0.04f, kLamp, 6).Glow().At(0, radius, z).Around(count, kForward);
}

MeshPart Star(MeshBuilder& b, float radius, Color color) {
    return b.Sheet(StarOutline(radius, radius * 0.46f), color).Glow(0.3f);
}

// Approximates a disc with a flat, a square and a tall box whose corners touch the rim. At radius
// 1 their half sizes are about 0.93 by 0.37, 0.71 by 0.71 and 0.37 by 0.93.
std::vector<Bounds> DiscBoxes(float radius, float depth) {
    std::vector<Bounds> boxes;
    for (float degrees : {22.0f, 45.0f, 68.0f}) boxes.push_back(BoxAt({}, Polar(radius, degrees, depth / 2)));
    return boxes;
}

void Track(GameObject& parent, Color color, float z) {
    MeshPtr mesh = MeshOnce(MeshKey("track", {}, {color}), [&](MeshBuilder& b) {
        b.Box({5, 0.08f, 0.07f}, kSteel).Gloss().At(0, kRailTop - 0.04f, 0.2f).MirrorZ();
        b.Box({0.22f, 0.07f, 0.7f}, kWood).At(-2.1f, 0.035f, 0).Repeat(7, {0.7f, 0, 0});
        b.BevelBox({0.14f, 0.36f, 0.6f}, 0.04f, color).Band(-0.02f, 0.08f, kCream).At(2.52f, 0.18f, 0).MirrorX();
    });
    Solid(parent, "Track", mesh, {0, 0, z}, {{{-2.59f, 0, -0.35f}, {2.59f, kRailTop, 0.35f}}});
}

void Gantry(GameObject& parent, Color color) {
    constexpr float kZ = kFrameZ - 0.15f;
    for (float x : {-2.36f, 2.36f}) {
        Base(parent, {x, 0, kZ}, 0.22f, kNavy);
        Pole(parent, {x, 0.2f, kZ}, {x, kBeamY, kZ}, color, 0.075f);
    }
    MeshPtr beam = MeshOnce(MeshKey("beam", {}, {color}), [&](MeshBuilder& b) {
        b.Box({5, 0.12f, 0.12f}, kNavy);
        b.Box({5.1f, 0.1f, 0.2f}, color).At(0, 0.22f, -0.02f);
        const Outline scallop{{-0.25f, 0.1f},  {0.25f, 0.1f},    {0.25f, 0},
                              {0.14f, -0.09f}, {-0.14f, -0.09f}, {-0.25f, 0}};
        b.Sheet(scallop, color).At(-2.25f, 0.1f, 0.07f).Repeat(5, {1, 0, 0});
        b.Sheet(scallop, kCream).At(-1.75f, 0.1f, 0.07f).Repeat(5, {1, 0, 0});
        b.Disc(0.035f, kLamp, 6).Glow().At(-2.25f, 0.22f, 0.085f).Repeat(10, {0.5f, 0, 0});
    });
    Solid(parent, "Beam", beam, {0, kBeamY, kZ});
}

void Trestle(GameObject& parent, Vec3 axle, float halfSpread, Color color) {
    for (float side : {-halfSpread, halfSpread}) {
        const Vec3 foot{axle.x + side, 0, axle.z};
        Base(parent, foot, 0.24f, kNavy);
        Pole(parent, foot + 0.2f * kUp, axle, color, 0.07f);
    }
}

void Flagpole(GameObject& parent, Vec3 foot, float height, Color color) {
    MeshPtr mesh = MeshOnce(MeshKey("flagpole", {height, 0}, {color}), [&](MeshBuilder& b) {
        b.Frustum(0.16f, 0.06f, 0.16f, kNavy, 8).At(0, 0.08f, 0);
        b.Rod({}, {0, height, 0}, 0.03f, kCream, 5);
        b.Sphere(0.06f, kGold, 6).Gloss().At(0, height, 0);
        b.Sheet({{0, 0}, {-0.45f, -0.16f}, {0, -0.32f}}, color).TwoSided().At(0, height - 0.07f, 0);
    });
    Solid(parent, "Flagpole", mesh, foot, {{{-0.05f, 0, -0.05f}, {0.05f, height, 0.05f}}});
}

void Motor(GameObject& parent, Color color, float radius) {
    Solid(parent, "Motor", MeshOnce(MeshKey("motor", {radius, 0}, {color}), [&](MeshBuilder& b) {
              b.Cylinder(radius, 0.26f, color).Gloss().Along(kForward);
              // Three bars through the centre stick out at both ends, by 0.15 of the radius, and
              // so make six teeth.
              b.Box({0.08f, radius * 2.3f, 0.18f}, kSteel).Around(3, kForward);
              b.Disc(radius * 0.7f, kNavy).At(0, 0, 0.135f);
              const Outline bolt{{-0.2f, 1}, {0.55f, -0.15f}, {0.05f, -0.15f},
                                 {0.2f, -1}, {-0.55f, 0.15f}, {-0.05f, 0.15f}};
              b.Sheet(bolt, kGold).Glow(0.5f).Scale(radius * 0.62f).At(0, 0, 0.14f);
          }));
}

void Sled(GameObject& parent, float height, Color color, float behind) {
    GameObject& upright = parent.AddChild("Sled");
    KeepLevel(upright);
    // `height` must be the parent's height above the ground, so that taking it away again sets the
    // runners on the rail.
    const Vec3 foot{0, kRailTop - height, -behind};
    Solid(upright, "Runners",
          MeshOnce(MeshKey("sled", {}, {color}),
                   [&](MeshBuilder& b) {
                       b.BevelBox({0.9f, 0.24f, 0.56f}, 0.06f, color).Taper(0.75f, 0.9f).Gloss().At(0, 0.15f, 0);
                       b.Box({0.94f, 0.06f, 0.6f}, kNavy).At(0, 0.03f, 0);
                       b.Disc(0.045f, kLamp, 6).Glow().At(-0.22f, 0.15f, 0.28f).Repeat(3, {0.22f, 0, 0});
                   }),
          foot);
    if (height > 0.6f) Pole(upright, foot + 0.25f * kUp, {0, 0, foot.z}, color, 0.08f);
}

void Bar(GameObject& parent, float halfLength, Color color) {
    Solid(parent, "Bar", MeshOnce(MeshKey("bar", {halfLength, 0}, {color}), [&](MeshBuilder& b) {
              b.Extrude(RoundedOutline({2 * halfLength + 0.2f, 0.2f}, 0.095f, 2), 0.07f, color).Gloss();
              // A half length of 0.85 gives 4 bulbs, at 0.2 to 0.8, mirrored to the other side;
              // the middle is left to the star.
              const int count = int(halfLength / 0.2f);
              b.Disc(0.04f, kLamp, 6).Glow().At(0.2f, 0, 0.04f).Repeat(count, {0.2f, 0, 0}).MirrorX();
              Star(b, 0.15f, kCream).At(0, 0, 0.045f);
          }));
}

void PrizeWheel(GameObject& parent, float radius, Color rim, const std::vector<Color>& colors) {
    // The rim joins the wedge colours in the key, as the mesh depends on both.
    std::vector<Color> all = colors;
    all.push_back(rim);
    MeshPtr mesh = MeshOnce(MeshKey("wheel", {radius, 0}, all), [&](MeshBuilder& b) {
        const int wedges = radius > 0.9f ? 12 : 8;
        b.Cylinder(radius, 0.08f, rim, 2 * wedges).Gloss().Along(kForward);
        // From here the layers go forward in small steps, from 0.042 to 0.06, so that no two share
        // a plane and flicker.
        Wedges(b, radius - 0.12f, wedges, colors).At(0, 0, 0.042f);
        BulbRing(b, radius - 0.06f, 0.055f, wedges);
        b.Disc(0.17f, rim).At(0, 0, 0.052f);
        Star(b, 0.14f, kCream).At(0, 0, 0.06f);
    });
    Solid(parent, "Wheel", mesh, {}, DiscBoxes(radius, 0.1f));
}

void Octagon(GameObject& parent, float radius, Color color, int spokes) {
    // The radius runs to the middle of a side, not to a corner; radius 1 gives a side of 0.828.
    const float side = 2 * radius * std::tan(kPi / 8);
    MeshPtr mesh = MeshOnce(MeshKey("octagon", {radius, spokes}, {color}), [&](MeshBuilder& b) {
        b.Box({side + 0.05f, 0.13f, 0.1f}, color).Gloss().At(0, radius, 0).Around(8, kForward);
        b.Disc(0.11f, kGold, 8).At(-side / 2, radius, 0.06f).Around(8, kForward);
        b.Disc(0.055f, kLamp, 6).Glow().At(-side / 2, radius, 0.065f).Around(8, kForward);
        BulbRing(b, radius, 0.055f, 8);
        b.Rod({}, Polar(radius, 45), 0.04f, kCream, 4).Around(spokes, kForward);
    });
    std::vector<Bounds> boxes;
    for (int i = 0; i < 8; ++i) {
        // Bounds have no rotation, so sides 0 and 4 get an upright box, 2 and 6 a lying one, and
        // the slanted odd ones a square around their middle.
        const Vec2 half = i % 2 ? Vec2(side / 4) : i % 4 ? Vec2(side / 2, 0.07f) : Vec2(0.07f, side / 2);
        boxes.push_back(BoxAt(Polar(radius, 45.0f * float(i)), {half, 0.05f}));
    }
    Solid(parent, "Ring", mesh, {}, boxes);
    Hub(parent, {0, 0, 0.04f}, 0.2f, color);
}

// Adds a hanger below the pivot, with its slot in front, and enters the slot in the support's
// list.
void Seat(PoleControl& support, GameObject& parent, Vec3 pivot) {
    GameObject& seat = parent.AddChild("Seat", pivot);
    KeepLevel(seat);
    MeshPtr hanger = MeshOnce([](MeshBuilder& b) {
        b.Disc(0.07f, kGold, 6).At(0, 0, 0.11f);
        b.Tube({{0, 0, 0.08f}, {0, -0.35f, 0.08f}, {0, -0.35f, 0.4f}}, 0.03f, kSteel, 4);
    });
    Solid(seat, "Hanger", hanger, {}, {{{-0.04f, -0.38f, 0.04f}, {0.04f, 0.07f, 0.1f}}});
    support.diban.push_back(Slot(seat, {0, -0.28f, 0.45f}, kRiderScale));
}

// Spreads the seats evenly over the full circle: 4 from 45 degrees fall at 45, 135, 225 and 315. A
// count of 0 adds none.
void Seats(PoleControl& support, GameObject& parent, int count, float radius, float firstDegrees) {
    for (int i = 0; i < count; ++i)
        Seat(support, parent, Polar(radius, firstDegrees + 360.0f * float(i) / float(count)));
}

GameObject& UprightSlot(GameObject& parent, Vec3 position, float scale) {
    GameObject& slot = Slot(parent, position, scale);
    KeepLevel(slot);
    return slot;
}

// The entries are bare children of an inactive object, not made by Slot.
void TwinSlots(PoleControl& support, GameObject& hiddenTwin) {
    hiddenTwin.SetActive(false);
    for (int i = 0; i < 2; ++i) support.diban.push_back(hiddenTwin.AddChild("底板"));
}

// Returns the mover so that a caller can still set its `pos`, as the drones do.
PoleMove& Drive(GameObject& object, eAxis axis, float reach, float period) {
    PoleMove& mover = Glide(object, axis, reach, period);
    mover.etype = EMoveType::Car;
    return mover;
}

}  // namespace corvenly::parts
