/*
 * Builds four car-borne target machines in code and registers each builder under its model path. A
 * builder adds its support component to the root, hangs chassis, masts and bodies below it, and
 * stores wheels and movers in the support's lists. Moving parts are nested, so a seat follows
 * every joint above it: the car drives, the mast rocks on the car, the motor spins on the mast.
 * Bodies are plain meshes made from primitives and placed at chassis height.
 */
#include "content/supports/MachineKit.h"
#include "content/supports/Supports.h"
#include "targetmode/supports/CarSupports.h"

namespace corvenly {
namespace {

using namespace parts;

constexpr float kCarZ = -0.3f;

struct CarPlan {
    float length;
    Color color;
    float reach, period;
};

/// Makes `car` drive on a chassis. Its support turns the wheels the other way from the car's own flag.
void MakeCar(GameObject& car, std::string chassisName, const CarPlan& plan, MoverList& wheels) {
    Drive(car, eAxis::x, plan.reach, plan.period);
    // A full to and fro covers the reach four times. The fire engine, with reach 1.1 and period 9,
    // averages 4.4 / 9 = 0.49 units a second; the wheels turn at this steady rate although the
    // car's own speed may vary.
    const float meanSpeed = 4 * plan.reach / plan.period;
    Chassis(car, std::move(chassisName), {0, 0, kCarZ}, plan.length, plan.color, wheels, -meanSpeed);
}

/// A fire engine with two swinging masts and a lift.
void FireEngine(GameObject& root) {
    auto& support = root.Add<CarPoleControl>();
    MakeCar(root, "底盘车", {2.7f, kRed, 1.1f, 9}, support.tyre);
    Solid(root, "Body", MeshOnce([](MeshBuilder& b) {
              b.BevelBox({0.7f, 0.52f, 0.56f}, 0.08f, kRed).Taper(0.85f, 1).Gloss().At(0.98f, 0.24f, 0);
              // Slightly deeper than the cab, 0.58 against 0.56, and shorter than it, so the box
              // shows only as windows on the two flanks.
              b.Box({0.38f, 0.22f, 0.58f}, kSky).Gloss().At(1, 0.3f, 0);
              b.Dome(0.09f, kBlue, 6).Glow().At(1.05f, 0.5f, 0);
              b.BevelBox({1.85f, 0.3f, 0.52f}, 0.05f, kRed).Gloss().At(-0.36f, 0.13f, 0);
              b.Box({1.6f, 0.035f, 0.03f}, kCream).At(-0.36f, 0.06f, 0.275f).Repeat(2, {0, 0.15f, 0});
              // Seven uprights from x = -1.06 to 0.35, each as high as the gap between the two
              // rails at y = 0.06 and 0.21, so together they make a ladder. Changing the rails'
              // spacing means changing the uprights' height too.
              b.Box({0.035f, 0.15f, 0.03f}, kCream).At(-1.06f, 0.135f, 0.275f).Repeat(7, {0.235f, 0, 0});
          }),
          {0, kChassisHeight, kCarZ});
    for (float side : {1.0f, -1.0f}) {
        GameObject& mast = root.AddChild("Mast", {0.55f * side, 0.7f, kCarZ});
        support.swingpole.push_back(Rock(mast, eAxis::z, 16, 4));
        // The sign carries through foot and tip, so the masts mirror each other and lean outwards:
        // at rest their tips stand at x = 0.9 and -0.9.
        const Vec3 tip{0.35f * side, 0.78f, 0};
        Pole(mast, {}, tip, kGold);
        Seat(support, mast, tip);
    }
    Pole(root, {0, 0.6f, kCarZ}, {0, 1.65f, kCarZ}, kNavy, 0.085f, false);
    GameObject& lift = root.AddChild("Lift", {0, 2.27f, kCarZ});
    support.movepole.push_back(Glide(lift, eAxis::y, 0.3f, 4));
    // The thin rod hangs 1 unit down into the thicker pole, whose top is at 1.65. Its foot rests
    // at 1.27 and reaches 1.57 when the lift is 0.3 higher, so it does not come out. A longer
    // glide needs a longer rod.
    Pole(lift, {0, -1, 0}, {}, kBlue, 0.055f);
    Seat(support, lift, {});
}

/// A cart with a tree whose crown and branches turn.
void TreeCart(GameObject& root) {
    auto& support = root.Add<PolytomyMovePole>();
    MakeCar(root, "底盘车", {1.6f, kGold, 1.3f, 11}, support.tyre);
    constexpr Color kBark = Rgb(0x9A5F33);
    Solid(root, "Trunk", MeshOnce([](MeshBuilder& b) {
              b.Lathe({{0.3f, 0}, {0.15f, 0.25f}, {0.1f, 1.3f}}, kBark, 7);
          }),
          {0, kChassisHeight, kCarZ - 0.1f});
    GameObject& crown = root.AddChild("小圆盘", {0, kAxleY, kCarZ});
    Spin(crown, eAxis::z, 26);
    Solid(
        crown, "Crown", MeshOnce([](MeshBuilder& b) {
            // The three large leaves and the boughs start at the top and repeat every 120 degrees;
            // the smaller leaves start at the bottom and so fill the gaps between them.
            b.Ellipsoid({0.52f, 0.52f, 0.18f}, kGreen, 8).Flat().At(0, 0.66f, -0.16f).Around(3, kForward);
            b.Ellipsoid({0.38f, 0.38f, 0.15f}, Rgb(0x3C9A47), 6).Flat().At(0, -0.62f, -0.22f).Around(3, kForward);
            b.TaperedTube({{}, {0.06f, 0.3f, 0.03f}, {0, 0.63f, 0.03f}}, {0.11f, 0.06f}, kBark, 5).Around(3, kForward);
        }),
        {}, DiscBoxes(1, 0.1f));
    // These angles and the radius of 0.63 match the ends of the boughs in the crown's mesh. Change
    // both together, or the blossoms float beside their branches.
    for (float degrees : {90.0f, 210.0f, 330.0f}) {
        GameObject& branch = crown.AddChild("Branch", Polar(0.63f, degrees, 0.1f));
        support.branchAxisList.push_back(Spin(branch, eAxis::z, 60));
        Solid(branch, "Blossom", MeshOnce([](MeshBuilder& b) {
                  b.Disc(0.13f, kPink, 7).At(0, 0.17f, 0).Around(5, kForward);
                  b.Cylinder(0.1f, 0.06f, kGold, 6).Along(kForward);
              }));
        // At rest the seat points away from the crown's centre, 0.63 + 0.21 = 0.84 from it. As the
        // branch turns on its own axis, that distance shrinks to 0.42 and grows again.
        Seat(support, branch, Polar(0.21f, degrees));
    }
}

/// The mast that nods to and fro on a car, and the motor that twirls two targets at its top.
void NoddingMast(PoleControl& support, GameObject& car, Vec3 foot, float halfLength, Color color) {
    GameObject& disc = car.AddChild("小圆盘1", foot);
    Rock(disc, eAxis::x, 18, 4);
    // The foot's height is taken off again, so the top comes to 0.05 above `kAxleY` in the car's
    // space whether the foot is at 0.5 or at 0.85.
    const Vec3 top{0, kAxleY - foot.y + 0.05f, 0};
    Pole(disc, {}, top, color);
    GameObject& motor = disc.AddChild("小马达1", top + 0.1f * kForward);
    Spin(motor, eAxis::z, 42);
    Motor(motor, color, 0.17f);
    Bar(motor, halfLength, kGold);
    Seats(support, motor, 2, halfLength);
}

void BumperCars(GameObject& root) {
    auto& support = root.Add<CarSwingPoleControl>();
    for (float side : {1.0f, -1.0f}) {
        const Color color = side > 0 ? kPink : kBlue;
        // The cars start 1.3 from the middle. With a reach of 0.52 and half a chassis length of
        // 0.65, each keeps 1.3 - 0.52 - 0.65 = 0.13 clear of the middle, so they cannot touch
        // whatever their timing.
        GameObject& car = root.AddChild(side > 0 ? "左侧车" : "右侧车", {1.3f * side, 0, 0});
        MakeCar(car, side > 0 ? "底盘车_B" : std::string(kChassisA), {1.3f, kNavy, 0.52f, 6}, support.luntaiList);
        // One lambda makes both shells, which differ in colour and facing, so each side passes a
        // name of its own.
        MeshPtr shell = MeshOnce(side > 0 ? "left bumper car" : "right bumper car", [&](MeshBuilder& b) {
            const Outline profile{{-0.62f, 0},    {0.64f, 0},      {0.62f, 0.14f},  {0.42f, 0.27f}, {0.16f, 0.3f},
                                  {0.06f, 0.14f}, {-0.24f, 0.14f}, {-0.34f, 0.45f}, {-0.54f, 0.45f}};
            b.Group([&](MeshBuilder& g) {
                 g.Extrude(profile, 0.54f, color).Gloss();
                 g.Rod({0.16f, 0.26f, 0}, {0.03f, 0.42f, 0}, 0.025f, kSteel, 4);
                 g.Cylinder(0.12f, 0.035f, kCream, 6).Along({-1, 1, 0}).At(0.03f, 0.42f, 0);
                 // Mirrored so that a star faces forward whichever way the shell is turned. The
                 // half turn below makes the two cars face each other.
                 Star(g, 0.11f).At(0.34f, 0.13f, 0.275f).MirrorZ();
             }).Turn(0, side > 0 ? 180 : 0, 0);
        });
        Solid(car, "Shell", shell, {0, kChassisHeight - 0.02f, kCarZ});
        NoddingMast(support, car, {0, 0.5f, kCarZ - 0.1f}, 0.42f, color);
    }
}

void Locomotive(GameObject& root) {
    auto& support = root.Add<CarSwingPoleControl>();
    GameObject& car = root.AddChild("左侧车");
    MakeCar(car, "底盘车_B", {1.9f, kRed, 1.4f, 11}, support.luntaiList);
    Solid(car, "Engine", MeshOnce([](MeshBuilder& b) {
              b.Cylinder(0.25f, 1.1f, kGreen)
                  .Band(-0.15f, -0.08f, kGold)
                  .Band(0.25f, 0.32f, kGold)
                  .Gloss()
                  .Along(kRight)
                  .At(0.28f, 0.24f, 0);
              b.Lathe({{0.08f, 0}, {0.09f, 0.14f}, {0.18f, 0.3f}, {0.13f, 0.36f}}, kNavy, 8).At(0.6f, 0.44f, 0);
              b.Sphere(0.09f, kLamp, 6).Glow().At(0.85f, 0.26f, 0);
              b.BevelBox({0.6f, 0.64f, 0.56f}, 0.04f, kGreen).Gloss().At(-0.58f, 0.31f, 0);
              b.Box({0.32f, 0.24f, 0.58f}, kSky).At(-0.58f, 0.42f, 0);
              b.BevelBox({0.76f, 0.1f, 0.64f}, 0.03f, kRed).At(-0.58f, 0.66f, 0);
          }),
          {0, kChassisHeight, kCarZ});
    NoddingMast(support, car, {0, 0.85f, kCarZ - 0.1f}, 0.66f, kPurple);

    GameObject& twin = root.AddChild("右侧车");
    twin.Add<PoleMove>();
    GameObject& disc = twin.AddChild("小圆盘1");
    disc.Add<PoleRotate>();
    disc.AddChild("小马达1").Add<PoleRotate>();
    TwinSlots(support, twin);
}

}  // namespace

// Passes the builders on as functions, each of which expects a root object to build under.
void RegisterCarMachines() {
    RegisterTemplate(ModelPath("车支架"), FireEngine);
    RegisterTemplate(ModelPath("多分枝移动支架"), TreeCart);
    RegisterTemplate(ModelPath("车前后摇摆支架"), BumperCars);
    RegisterTemplate(ModelPath("单个车前后摇摆支架"), Locomotive);
}

}  // namespace corvenly
