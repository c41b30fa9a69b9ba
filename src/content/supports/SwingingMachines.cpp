/*
 * Builds the templates of eight supports that swing, rock or turn their targets. Each builder
 * first adds its control to the root, then hangs a chain of children from it in which a mover
 * carries whatever lies below: a motor, mast or rail moves, the disc, deck or cup on it has a
 * motion of its own, and the slots ride on that. The helpers take the control along so that the
 * slots can be handed to it.
 */
#include "content/supports/MachineKit.h"
#include "content/supports/Supports.h"
#include "targetmode/supports/SwingingSupports.h"

namespace corvenly {
namespace {

using namespace parts;

/// How one motor of a twin machine moves.
struct MotorMotion {
    eAxis axis;
    float reach, period;
    float swingDegrees;
};

/// Motor `number` with an arm, and at the arm's end the empty disc, which it returns.
GameObject& MotorArm(GameObject& root, int number, Vec3 position, Vec3 arm, Color color, const MotorMotion& motion) {
    GameObject& motor = root.AddChild("小马达" + std::to_string(number), position);
    Drive(motor, motion.axis, motion.reach, motion.period);
    Rock(motor, eAxis::z, motion.swingDegrees, 4.5f);
    Motor(motor, color);
    Pole(motor, {}, arm, color);
    // Only a low motor rides a sled: those at 0.48 get one, while a motor under a gantry needs
    // room for an arm that hangs 1.2 down.
    if (position.y < 0.5f) Sled(motor, position.y, color);
    // The disc is a child of the motor, so it follows both drive and swing. The 0.12 forward keeps
    // it clear of the rod, whose radius is 0.06.
    return motor.AddChild("小圆盘" + std::to_string(number), arm + 0.12f * kForward);
}

// Adds a second motor and disc with the names and mover types that `MotorArm` and its disc would
// have, but without arm, bar or wheel. Both callers run it after the first disc has its seats.
void LeaveOutSecondMotor(GameObject& root, PoleControl& support) {
    GameObject& motor = root.AddChild("小马达2");
    motor.Add<PoleMove>();
    motor.Add<PoleRotate>();
    motor.AddChild("小圆盘2").Add<PoleRotate>();
    TwinSlots(support, motor);
}

// Turns the empty disc from `MotorArm` into a rocking bar with two seats. Its period of 5 seconds
// against the motor's swing of 4.5 makes the joint motion repeat only after 45 seconds.
void Seesaw(PoleControl& support, GameObject& disc, float halfLength, float degrees, Color color) {
    Rock(disc, eAxis::z, degrees, 5);
    Bar(disc, halfLength, color);
    Hub(disc, {0, 0, 0.04f}, 0.14f, kNavy);
    Seats(support, disc, 2, halfLength);
}

void Pinwheel(PoleControl& support, GameObject& disc, int seats, float orbit, Color rim, Color wedge) {
    Spin(disc, eAxis::z, 42);
    PrizeWheel(disc, orbit + 0.2f, rim, {wedge, kCream});
    Seats(support, disc, seats, orbit, seats == 3 ? 90 : 0);
}

// Has to stay below the 0.5 that `MotorArm` tests, or the motor gets no sled.
constexpr float kMotorOnSled = 0.48f;

/// Two trapezes under a gantry.
void Trapezes(GameObject& root) {
    auto& support = root.Add<SwingPoleControl>();
    Gantry(root, kRed);
    for (int number : {1, 2}) {
        // Motor 1 is at +x, which is the player's left.
        const Vec3 position{number == 1 ? 1 : -1, kBeamY, kFrameZ + 0.1f};
        GameObject& disc = MotorArm(root, number, position, {0, -1.2f, 0}, kBlue, {eAxis::x, 0.58f, 6, 9});
        Seesaw(support, disc, 0.46f, 45, kGold);
    }
}

/// A metronome on a sled.
void Metronome(GameObject& root) {
    auto& support = root.Add<SwingPoleControl>();
    Track(root, kPurple);
    GameObject& disc = MotorArm(root, 1, {0, kMotorOnSled, kFrameZ}, {0, 1.25f, 0}, kPurple, {eAxis::x, 1, 8, 17});
    Seesaw(support, disc, 0.8f, 30, kOrange);
    // The disc's parent is the motor, so the needle carries on from the arm's end at 1.25 and
    // swings with it, but does not tip with the seesaw.
    Solid(*disc.parent(), "Needle", MeshOnce([](MeshBuilder& b) {
        b.Rod({}, {0, 0.75f, 0}, 0.035f, kCream);
        b.Extrude(StarOutline(0.3f, 0.14f), 0.1f, kGold, 0.02f).Gloss().At(0, 0.88f, 0);
    }),
          {0, 1.25f, 0});
    LeaveOutSecondMotor(root, support);
}

/// A railway signal whose two arms climb its twin masts.
void Semaphore(GameObject& root) {
    auto& support = root.Add<SwingPoleControl>();
    Base(root, {0, 0, kFrameZ}, 0.5f, kGreen);
    for (int number : {1, 2}) {
        const float side = number == 1 ? 1 : -1;
        // The masts belong to the root and stay still, 0.2 behind the motors that climb them.
        // `side` points the arms away from each other, which puts the discs at x = 1.59 and -1.59.
        Pole(root, {0.24f * side, 0.2f, kFrameZ - 0.15f}, {0.24f * side, 2.5f, kFrameZ - 0.15f}, kNavy);
        GameObject& disc = MotorArm(root, number, {0.24f * side, kAxleY, kFrameZ + 0.05f}, {1.35f * side, 0, 0}, kRed,
                                    {eAxis::y, 0.34f, 4, 9});
        Seesaw(support, disc, 0.5f, 32, kGreen);
    }
    Solid(root, "Lamps", MeshOnce([](MeshBuilder& b) {
              b.BevelBox({1.2f, 0.46f, 0.26f}, 0.08f, kNavy);
              for (auto [x, color] : {std::pair{0.37f, kRed}, {0.0f, kGold}, {-0.37f, kGreen}})
                  b.Disc(0.15f, color, 12).Glow(0.9f).At(x, 0, 0.135f);
          }),
          {0, 2.7f, kFrameZ - 0.15f});
}

/// Two lollipops on sleds.
void Lollipops(GameObject& root) {
    auto& support = root.Add<DiscRoateSwingPoleControl>();
    Track(root, kPink);
    for (int number : {1, 2}) {
        const Color color = number == 1 ? kPink : kTeal;
        const Vec3 position{number == 1 ? 1 : -1, kMotorOnSled, kFrameZ};
        Pinwheel(support, MotorArm(root, number, position, {0, 1.35f, 0}, color, {eAxis::x, 0.56f, 6, 7}), 2, 0.5f,
                 color.Shaded(0.85f), color);
    }
}

/// A great pendulum under a gantry.
void Pendulum(GameObject& root) {
    auto& support = root.Add<DiscRoateSwingPoleControl>();
    Gantry(root, kTeal);
    GameObject& disc = MotorArm(root, 1, {0, kBeamY, kFrameZ + 0.1f}, {0, -1.2f, 0}, kOrange, {eAxis::x, 1.15f, 9, 16});
    Pinwheel(support, disc, 3, 0.6f, kOrange, kGold);
    LeaveOutSecondMotor(root, support);
}

/// A deck that turns about y. At rest its two targets stand towards the front, where the rim does not hide them from a
/// player who looks up at it.
void Turntable(PoleControl& support, GameObject& deck, const MeshPtr& mesh, float orbit, float degreesPerSecond) {
    Spin(deck, eAxis::y, degreesPerSecond);
    // The radius is read from the mesh, so its widest point along x must be the rim.
    std::vector<Bounds> boxes = DiscBoxes(mesh->bounds().max.x, 0.16f);
    // Lays the boxes of an upright disc flat: their y range becomes the z range, and the height
    // from -0.13 to 0.03 takes the place of their depth, again 0.16 thick.
    for (Bounds& box : boxes) box = {{box.min.x, -0.13f, box.min.y}, {box.max.x, 0.03f, box.max.y}};
    Solid(deck, "Deck", mesh, {}, boxes);
    // 0.8 and 0.6 are the sides of a right triangle with hypotenuse 1, so each slot is exactly
    // `orbit` from the axis: an orbit of 0.7 gives x = 0.56 or -0.56 and z = 0.42.
    for (float side : {0.8f, -0.8f}) support.diban.push_back(UprightSlot(deck, {side * orbit, 0.11f, 0.6f * orbit}));
}

/// A two-storey carousel whose decks rise and sink.
void Carousel(GameObject& root) {
    auto& support = root.Add<SwingRotatePoleControl>();
    Base(root, {}, 0.7f, kRed);
    Flagpole(root, {2.2f, 0, 0}, 1.7f, kGold);
    Flagpole(root, {-1.9f, 0, 0}, 1.7f, kGold);
    GameObject& mast = root.AddChild("左右摇摆");
    // Roof and decks are children of the mast and lean with it, while the base and the flagpoles
    // stay put.
    Rock(mast, eAxis::z, 4, 5);
    Pole(mast, {0, 0.2f, 0}, {0, 2.7f, 0}, kGold, 0.09f);
    Solid(mast, "Roof", MeshOnce([](MeshBuilder& b) {
              b.Lathe({{0, 0.08f}, {1.08f, 0}, {1.08f, 0.11f}, {0.45f, 0.2f}, {0, 0.35f}}, kRed, 16)
                  .Sectors(16, {kRed, kCream});
          }),
          {0, 2.64f, 0});
    MeshPtr deckMesh = MeshOnce([](MeshBuilder& b) {
        b.Lathe({{0, -0.2f}, {1, -0.12f}, {1.02f, 0.03f}, {0, 0.03f}}, kBlue, 16).Sectors(8, {kBlue, kSky});
        b.Sphere(0.05f, kLamp, 4).Glow().At(0, -0.04f, 1.02f).Around(12);
    });
    for (auto [name, y] : {std::pair{"圆盘上", 1.7f}, {"圆盘下", 0.72f}}) {
        GameObject& deck = mast.AddChild(name, {0, y, 0});
        Drive(deck, eAxis::y, 0.18f, 3);
        Turntable(support, deck, deckMesh, 0.7f, 40);
    }
}

/// A spotted teacup on a saucer, brim full, whose targets stand on the tea at the cup's origin.
void Teacup(PoleControl& support, GameObject& cup, Color color) {
    MeshPtr brim = MeshOnce([](MeshBuilder& b) {
        b.Lathe({{0.78f, -0.07f}, {0.84f, -0.03f}, {0.84f, 0.04f}, {0.76f, 0.04f}}, kGold, 14).Gloss();
        b.Disc(0.77f, Rgb(0xA8622F), 14).Turn(-90, 0, 0).At(0, 0.045f, 0);
    });
    Turntable(support, cup, brim, 0.54f, 48);
    // The colour is part of the key, or the second cup would get the first one's bowl.
    MeshPtr bowl = MeshOnce(MeshKey("teacup", {}, {color}), [&](MeshBuilder& b) {
        b.Lathe({{0.3f, -0.54f}, {0.6f, -0.43f}, {0.75f, -0.24f}, {0.8f, -0.05f}}, color, 14).Glow(0.2f).Gloss();
        b.Disc(0.075f, kCream, 6).Glow(0.5f).Turn(22, 0, 0).At(0, -0.23f, 0.77f).Around(7);
        b.Torus(0.17f, 0.05f, kGold, 8, 4).Along(kForward).Gloss().At(0.87f, -0.22f, 0);
        b.Lathe({{0.3f, -0.6f}, {0.74f, -0.52f}, {0, -0.53f}}, kCream, 14).Glow(0.3f);
    });
    // One box in place of the mesh's own bounds leaves out the handle and the saucer's rim. Its
    // top at -0.13 meets the underside of the brim's boxes.
    Solid(cup, "Bowl", bowl, {}, {{{-0.55f, -0.6f, -0.55f}, {0.55f, -0.13f, 0.55f}}});
}

/// Two spinning teacups that run along an upper and a lower rail.
void Teacups(GameObject& root) {
    auto& support = root.Add<SpinAroundPoleControl>();
    for (float x : {-2.38f, 2.38f}) {
        Base(root, {x, 0, 0}, 0.2f, kNavy);
        Pole(root, {x, 0.2f, 0}, {x, 1.6f, 0}, kPurple, 0.075f);
        Hub(root, {x, 1.58f, 0.08f}, 0.17f, kPurple);
    }
    struct Storey {
        const char *rail, *disc;
        float y, x;
        Color color;
    };
    for (const Storey& storey :
         {Storey{"左右摇摆上", "圆盘上", 1.58f, 0.2f, kPink}, {"左右摇摆下", "圆盘下", 0.08f, -0.2f, kOrange}}) {
        GameObject& rail = root.AddChild(storey.rail, {0, storey.y, 0});
        Rock(rail, eAxis::z, 3, 5);
        Pole(rail, {-2.38f, 0, 0}, {2.38f, 0, 0}, kGold, 0.05f, false);
        GameObject& cup = rail.AddChild(storey.disc, {storey.x, 0.64f, 0});
        // From 0.2 the upper cup runs between -0.8 and 1.2. Its handle sticks out 1.09, so it
        // reaches 2.29 at most and stays short of the post at 2.38.
        Glide(cup, eAxis::x, 1, 9);
        Teacup(support, cup, storey.color);
    }
}

/// A paddle steamer that swings under a gantry.
void SwingBoat(GameObject& root) {
    auto& support = root.Add<SwingRotateAroundPoleControl>();
    Gantry(root, kBlue);
    GameObject& swing = root.AddChild("左右摇摆", {0, kBeamY, kFrameZ + 0.1f});
    Glide(swing, eAxis::x, 0.55f, 6);
    Rock(swing, eAxis::z, 11, 4.5f);
    Motor(swing, kGold);
    // The two boxes cover the hull and the cabin with its funnel, so the raised ends beyond 1.4
    // stop no bullets.
    Solid(swing, "Boat", MeshOnce([](MeshBuilder& b) {
              b.Extrude(MirroredOutline(
                            {{0, -0.32f}, {1, -0.28f}, {1.4f, -0.02f}, {1.6f, 0.42f}, {1.15f, 0.2f}, {0, 0.16f}}),
                        0.4f, kRed, 0.04f)
                  .Band(0.03f, 0.11f, kCream)
                  .Gloss();
              b.Disc(0.075f, kGold, 8).At(-0.8f, -0.12f, 0.205f).Repeat(5, {0.4f, 0, 0});
              b.BevelBox({0.55f, 0.3f, 0.3f}, 0.04f, kCream).At(0, 0.3f, 0);
              b.Disc(0.06f, kNavy, 8).At(0.12f, 0.32f, 0.155f).MirrorX();
              b.Cylinder(0.1f, 0.4f, kGold, 8).Band(0.08f, 0.2f, kNavy).At(0, 0.62f, 0);
          }),
          {0, -2.05f, 0}, {{{-1.4f, -0.3f, -0.2f}, {1.4f, 0.16f, 0.2f}}, {{-0.2f, 0, -0.15f}, {0.2f, 0.8f, 0.15f}}});
    for (auto [name, side] : {std::pair{"圆盘前", 1.0f}, {"圆盘后", -1.0f}}) {
        Pole(swing, {}, {0.85f * side, -1.15f, 0}, kGold, 0.04f, false);
        Pole(swing, {0.85f * side, -1.15f, 0}, {0.85f * side, -1.9f, 0}, kGold, 0.05f, false);
        // With a radius of 0.62 the wheel's inner edge is 0.23 from the middle, just clear of the
        // funnel's box at 0.2.
        Pinwheel(support, swing.AddChild(name, {0.85f * side, -1.15f, 0.26f}), 2, 0.42f, kNavy, kSky);
    }
}

}  // namespace

void RegisterSwingingMachines() {
    RegisterTemplate(ModelPath("摇摆支架"), Trapezes);
    RegisterTemplate(ModelPath("单个摇摆支架"), Metronome);
    RegisterTemplate(ModelPath("单个双杆摇摆支架"), Semaphore);
    RegisterTemplate(ModelPath("圆盘摇摆支架"), Lollipops);
    RegisterTemplate(ModelPath("单个圆盘摇摆支架"), Pendulum);
    RegisterTemplate(ModelPath("原地旋转支架"), Carousel);
    RegisterTemplate(ModelPath("双杆原地旋转支架"), Teacups);
    RegisterTemplate(ModelPath("原地摆动支架"), SwingBoat);
}

}  // namespace corvenly
