#include <fmt/format.h>

#include "content/supports/MachineKit.h"
#include "content/supports/Supports.h"
#include "targetmode/supports/DroneSupports.h"

namespace corvenly {
namespace {

using namespace parts;

struct Airframe {
    const char* name;
    Color color;
    Vec2 rotorAt;  ///< x and z of one of the four rotors
    float rotorRadius;
    float bodyRadius;
};

/// A drone with a face and four rotors, which stop in a pause.
void Drone(PoleControl& support, GameObject& parent, Vec3 position, const Airframe& frame) {
    const float r = frame.bodyRadius;
    // The rear rotors stand higher and nearer the middle, and all lean forward, so that the player sees four discs.
    const Vec3 front{frame.rotorAt.x, 0, frame.rotorAt.y}, rear{0.62f * front.x, r * 0.55f, -front.z};
    const Quat lean = Euler(32, 0, 0);
    MeshPtr hull = MeshOnce(fmt::format("drone {}", frame.name), [&](MeshBuilder& b) {
        b.Ellipsoid({r * 1.25f, r * 0.8f, r}, frame.color, 8).Gloss();
        b.Disc(r * 0.3f, kCream, 8).Glow(0.5f).At(r * 0.36f, r * 0.08f, r * 0.96f).MirrorX();
        b.Disc(r * 0.15f, kNavy, 6).At(r * 0.33f, r * 0.05f, r * 0.98f).MirrorX();
        for (Vec3 pod : {front, rear}) {
            b.Rod({}, pod - 0.05f * kUp, r * 0.15f, kNavy, 4).MirrorX();
            b.Cone(frame.rotorRadius, 0.1f, frame.color).Turn(180, 0, 0).Turn(lean).At(pod).MirrorX();
            b.Disc(frame.rotorRadius * 0.84f, kCream)
                .Glow(0.4f)
                .Turn(-90, 0, 0)
                .Turn(lean)
                .At(pod + lean * kUp * 0.055f)
                .MirrorX();
        }
    });
    GameObject& body = Solid(parent, "Drone", hull, position);
    MeshPtr blades = MeshOnce([](MeshBuilder& b) { b.Box({1.7f, 0.08f, 0.3f}, kNavy); });
    for (Vec3 corner : {Vec3(1, 1, 1), Vec3(1, 1, -1), Vec3(-1, 1, 1), Vec3(-1, 1, -1)}) {
        const Vec3 pod = (corner.z > 0 ? front : rear) * Vec3(corner.x, 1, 1);
        GameObject& rotor = Trim(body, "Rotor", blades, pod + lean * kUp * 0.08f);
        rotor.SetLocalRotation(lean);
        rotor.SetLocalScale(frame.rotorRadius);
        PoleRotate& spin = Spin(rotor, eAxis::y, 1000 * corner.x * corner.z);
        spin.type = ERotateType::LunTai;
        spin.isPlay = true;
        support.extraPauseList.push_back(spin);
    }
}

/// The root's one flying child. The hover has a fixed range of 0.8 in the root's units, so the root is scaled to make
/// that `hover`, which leaves a tall machine room in its line, and the child is scaled back.
GameObject& Flier(GameObject& root, float height, float hover, Vec2 reach, float period) {
    const float scale = hover / 0.8f;
    root.SetLocalScale(scale);
    GameObject& flier = root.AddChild("Flier", {0, height / scale, 0});
    flier.SetLocalScale(1 / scale);
    Drive(flier, eAxis::y, 0.8f, 7);
    Drive(flier, eAxis::x, reach.x / scale, period);
    Drive(flier, eAxis::z, reach.y / scale, period).pos = 1;
    return flier;
}

/// Three small drones that chase one another, each balancing a target.
void DroneTrio(GameObject& root) {
    auto& support = root.Add<QuadrotorPoleControl>();
    const Airframe frames[] = {{"red", kRed, {0.52f, 0.2f}, 0.23f, 0.22f},
                               {"blue", kBlue, {0.52f, 0.2f}, 0.23f, 0.22f},
                               {"green", kGreen, {0.52f, 0.2f}, 0.23f, 0.22f}};
    float phase = 0;
    for (const Airframe& frame : frames) {
        GameObject& drone = root.AddChild("Flier", {0, 1.03f, 0});
        Drive(drone, eAxis::y, 0.8f, 7).pos = phase;
        Drive(drone, eAxis::x, 1.78f, 14).pos = phase;
        Drive(drone, eAxis::z, 0.6f, 14).pos = phase + 1;
        phase += 4.0f / 3;
        Drone(support, drone, {}, frame);

        GameObject& joint = drone.AddChild("Joint");
        auto& sway = joint.Add<PoleRotate>();
        sway.axis = eAxis::z;
        sway.maxOffset = 44;
        sway.speed = 280;
        sway.isPlay = false;
        Pole(joint, {0, 0.1f, 0}, {0, 0.44f, 0}, kSteel, 0.035f, false);
        support.diban.push_back(Slot(joint.AddChild("Stalk"), {0, 0.47f, 0}, kRiderScale));
    }
}

/// A wide drone with a cross on its nose.
void CrossDrone(GameObject& root) {
    auto& support = root.Add<QuadrotorMultiPoleControl>();
    GameObject& flier = Flier(root, 1.62f, 0.22f, {1.15f, 0.25f}, 10);
    Drone(support, flier, {0, 0.76f, -0.38f}, {"cross", kPurple, {1.08f, 0.14f}, 0.32f, 0.3f});
    Pole(flier, {0, 0, -0.1f}, {0, 0.7f, -0.3f}, kNavy, 0.05f, false);
    GameObject& cross = flier.AddChild("Cross");
    support.poleR = Spin(cross, eAxis::z, 38);
    for (float degrees : {45.0f, -45.0f}) {
        GameObject& bar = cross.AddChild("Arm", {0, 0, degrees > 0 ? 0 : -0.02f});
        bar.SetLocalEulerAngles({0, 0, degrees});
        Bar(bar, 0.85f, kOrange);
    }
    Seats(support, cross, 4, 0.54f, 45);
}

/// A drone with a flying chairs ride under it.
void FlyingChairs(GameObject& root) {
    auto& support = root.Add<QuadrotorMutilPolesControl>();
    GameObject& flier = Flier(root, 2.22f, 0.36f, {1.35f, 0.05f}, 11);
    Drone(support, flier, {}, {"chairs", kTeal, {0.85f, 0.36f}, 0.33f, 0.3f});
    GameObject& axis = flier.AddChild("Axis", {0, -0.32f, 0});
    support.axisRotate = Spin(axis, eAxis::y, 42);
    Solid(axis, "Canopy", MeshOnce([](MeshBuilder& b) {
              b.Lathe({{0, -0.08f}, {0.82f, -0.14f}, {0.82f, -0.06f}, {0, 0.14f}}, kGold, 12)
                  .Sectors(12, {kGold, kCream});
          }));
    // At rest no chair may hang behind another, seen from the middle or from a wing.
    for (float degrees : {-5.0f, 90.0f, 185.0f}) {
        const Vec3 round = Polar(0.7f, degrees);
        GameObject& chair = axis.AddChild("Chair", {round.x, -0.92f, round.y});
        KeepLevel(chair);
        Solid(chair, "Chains", MeshOnce([](MeshBuilder& b) {
                  b.Tube({{0.1f, -0.04f, 0}, {0.35f, -0.04f, 0}, {0.35f, 0.62f, 0}, {0, 0.84f, 0}}, 0.016f, kSteel, 3)
                      .MirrorX();
              }),
              {}, {{{-0.1f, 0.74f, -0.02f}, {0.1f, 0.84f, 0.02f}}});
        support.diban.push_back(Slot(chair, {}, kRiderScale));
    }
}

/// A drone that carries a pinwheel.
void WheelDrone(GameObject& root) {
    auto& support = root.Add<QuadrotorMutilPolesControl>();
    GameObject& flier = Flier(root, 2.38f, 0.22f, {1.3f, 0.1f}, 11);
    Drone(support, flier, {0, 0, -0.25f}, {"wheel", kOrange, {0.9f, 0.25f}, 0.33f, 0.28f});
    const Vec3 axle{0, -0.84f, -0.25f};
    Pole(flier, {0, 0, axle.z}, axle, kNavy, 0.05f, false);
    GameObject& wheel = flier.AddChild("Axis", axle + 0.12f * kForward);
    support.axisRotate = Spin(wheel, eAxis::z, 42);
    PrizeWheel(wheel, 0.66f, kBlue, {kGreen, kCream});
    Seats(support, wheel, 3, 0.46f, 30);
}

}  // namespace

void RegisterDroneMachines() {
    RegisterTemplate(ModelPath("无人机靶子"), DroneTrio);
    RegisterTemplate(ModelPath("无人机十字支架"), CrossDrone);
    RegisterTemplate(ModelPath("无人机水平旋转支架"), FlyingChairs);
    RegisterTemplate(ModelPath("无人机圆盘旋转支架"), WheelDrone);
}

}  // namespace corvenly
