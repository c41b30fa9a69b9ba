/*
 * Builds the world of the plane mode: the canyon with its obstacles, the plane, the explosion, the
 * cameras and the backdrop of the stage page. `BuildCourse` creates the fixed parts at once and
 * gives `SpwanSCENE` templates for what appears during a flight. The course runs along +x, with
 * lanes across z and heights along y. What crashes the plane is a collider made by `AddObstacle`,
 * mostly separate from the meshes that are drawn, so a change to a mesh must be matched in the
 * collider's size.
 */
#include "content/plane/Course.h"

#include "content/plane/PlaneModels.h"
#include "engine/fracture/Fracturer.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "framework/core/AudioManager.h"
#include "planemode/Obstacles.h"
#include "planemode/Plane.h"
#include "planemode/SpwanSCENE.h"
#include "planemode/Steering.h"

namespace corvenly {
namespace {

using namespace flight;

constexpr float kSpeed = 55;
/// So slow that the drag speed is all but the pointer's distance from its press: 200 pixels give 24 units a second.
constexpr float kDragSmoothing = 0.024f;
/// Gates are laid two thirds of a segment further ahead than this, which is beyond the fog's end.
constexpr float kFirstGateX = 3 * kSegmentLength;
// Used for both the camera's far plane and the end of the fog, so things are cut off only where
// the haze has already swallowed them.
constexpr float kSight = 700;

constexpr float kMiddleY = (kFloor + kCeiling) / 2;
constexpr float kHeight = kCeiling - kFloor;
constexpr int kLanes = 7;
constexpr float kLaneWidth = 2 * kHalfWidth / kLanes;
constexpr Material kScenery{.castsShadow = false};
/// The hoop shows through the haze, so that the way through a gate can be read before the gate itself.
constexpr Material kBeacon{.fogged = false, .castsShadow = false};

/// The way through a gate: two lanes from `lane` on, at the top (1), the foot (-1) or any height (0).
struct Opening {
    int lane;
    int height;
};

// Plays on enabling, so an explosion that is switched off and on again is heard each time.
class ExplosionSound : public Component {
    void OnEnable() override { AudioManager::Instance().PlaySound(AudioType::爆炸); }
};

// The tag marks the object as an obstacle for `DestroyCheck`. Without a mesh it is a bare
// collider, as for the canyon's walls, which are drawn by the segment's own mesh.
GameObject& AddObstacle(GameObject& parent, std::string name, Vec3 at, Vec3 size, MeshPtr mesh = nullptr) {
    GameObject& obstacle = parent.AddChild(std::move(name), at);
    obstacle.SetTag(DestroyCheck::kObstacleTag);
    obstacle.Add<BoxCollider>(size);
    if (mesh) obstacle.Add<MeshRenderer>(std::move(mesh), kScenery);
    return obstacle;
}

/// Cliffs, river and bunting, all of which crash the plane.
void AddCanyon(GameObject& segment, int look) {
    constexpr float kThick = 60, kMiddleX = kSegmentLength / 2;
    segment.Add<MeshRenderer>(Canyon(look), kScenery);
    // One pass with -1 and 1 makes both cliffs, the river below and the bunting above. Inner faces
    // lie at `kFloor`, at `kCeiling` and 6 beyond `kHalfWidth`. The boxes overlap at the corners,
    // so there is no gap to slip through.
    for (const float side : {-1.0f, 1.0f}) {
        AddObstacle(segment, "Cliff", {kMiddleX, kMiddleY, side * (kHalfWidth + 6 + kThick / 2)},
                    {kSegmentLength, kHeight + 2 * kThick, kThick});
        AddObstacle(segment, side > 0 ? "Bunting" : "River", {kMiddleX, kMiddleY + side * (kHeight + kThick) / 2, 0},
                    {kSegmentLength, kThick, 2 * (kHalfWidth + kThick)});
    }
}

void AddGate(GameObject& segment, Opening opening) {
    // The middle of a lane: lane 3 of the 7 gives 0, lanes 0 and 6 give three lane widths to
    // either side. Half a lane more gives the border between two lanes.
    const auto laneZ = [](float lane) { return (lane + 0.5f) * kLaneWidth - kHalfWidth; };
    // The frame needs a child of its own, since the segment already carries the canyon's mesh.
    segment.AddChild("Frame").Add<MeshRenderer>(GateFrame(), kScenery);
    for (int lane = 0; lane < kLanes; ++lane) {
        if (lane == opening.lane || lane == opening.lane + 1) continue;
        const Vec3 size(2 * kLaserRadius, kHeight, 2 * kLaserRadius);
        auto& mover = AddObstacle(segment, "Laser", {0, kMiddleY, laneZ(float(lane))}, size, LaserPillar())
                          .Add<JiguangPierMove>();
        mover.moveType = MoveType::upDown;
        mover.startMoveDIR = StartMoveDIR::down;
        mover.tweentTime = 4;
    }

    // The middle of the two open lanes. For lane 1 this is 1.5 lane widths to the negative side.
    const float z = laneZ(float(opening.lane) + 0.5f), up = float(opening.height);
    segment.AddChild("Hoop", {0, up * 10 - 6, z}).Add<MeshRenderer>(Hoop(), kBeacon);
    if (opening.height == 0) return;
    // The clear space between the lasers beside the opening: they stand three lanes apart, and
    // each takes one radius of it.
    constexpr float kWidth = 3 * kLaneWidth - 2 * kLaserRadius;
    // The barrier fills the side that the opening leaves: for a way through at the top the hoop is
    // at y 4 and the barrier at -32, for one at the foot they are at -16 and 24.
    AddObstacle(segment, "Barrier", {0, -up * 28 - 4, z}, {4, kBarrierHeight, kWidth}, Barrier(kWidth));
}

void BuildSegmentBody(GameObject& body) {
    AddCanyon(body, Random::Range(0, kCanyonLooks));
    // The upper limits are exclusive. Lanes 1 to 4 can open, so the outermost lanes always hold
    // lasers, and the height is -1, 0 or 1.
    AddGate(body, {Random::Range(1, kLanes - 2), Random::Range(-1, 2)});
}

void BuildLaidSegment(GameObject& root) {
    auto& segment = root.Add<CourseSegment>();
    segment.length = kSegmentLength;
    // The template and the body added here share one builder, so later bodies follow the same
    // rules as the first.
    segment.bodyLook = Template("Body", BuildSegmentBody);
    segment.body = root.AddChild("Body");
    BuildSegmentBody(*segment.body);
}

void AddPlaneModel(GameObject& body) {
    body.Add<MeshRenderer>(Biplane());
    GameObject& propeller = body.AddChild("Propeller", {0, 0, 5.7f});
    propeller.Add<MeshRenderer>(Propeller());
    propeller.Add<JiangyeRotate>();
}

void BuildPlane(GameObject& root) {
    auto& flight = root.Add<PlaneFly>();
    flight.speed = kSpeed;
    flight.isStartSpwanSuidao = true;
    flight.suidaoDuanluoLength = kSegmentLength;

    GameObject& body = root.AddChild("Plane_6A", {0, -17, 0});
    // Nose up, so that the camera sees the wings and not just their edges.
    GameObject& model = body.AddChild("Model");
    model.SetLocalEulerAngles({-16, 0, 0});
    model.SetLocalScale(1.15f);
    AddPlaneModel(model);
    // Kinematic, so code moves the plane and forces do not. The trigger reports contact without
    // pushing anything.
    body.Add<Rigidbody>().isKinematic = true;
    body.Add<BoxCollider>(Vec3(14, 4, 10)).isTrigger = true;
    body.Add<FlyControl>().recoverTime = kDragSmoothing;
    body.Add<DestroyCheck>();
    for (const float side : {-1.0f, 1.0f})
        model.AddChild("Vapour", {side * 9, 3.4f, 0})
            .Add<ParticleSystem>(ParticleStyle{.rate = 90,
                                               .loop = true,
                                               .life = 0.45f,
                                               .size = 1.1f,
                                               .colors = {kWhite.WithAlpha(0.55f)},
                                               .fadeOut = 0.9f,
                                               .worldSpace = true});
}

void BuildExplosion(GameObject& root) {
    const Color flame = Rgb(0xFF8A2B), gold = Rgb(0xFFDD45);
    // Dark smoke that lingers, short-lived flame, stars that fall and a single quick ring. The
    // smoke lasts longest, up to 1.9 seconds, so anything that removes the explosion should wait
    // for it.
    const ParticleStyle layers[] = {
        {.look = ParticleLook::Smoke,
         .burst = 12,
         .extent = Vec3(4),
         .life = {1.2f, 1.9f},
         .speed = {6, 20},
         .lift = 6,
         .drag = 1.5f,
         .size = {11, 17},
         .sizeOverLife = {0.5f, 1, 1.3f},
         .colors = {Rgb(0x5B4A70), Rgb(0x8A7A98)}},
        {.look = ParticleLook::Smoke,
         .burst = 14,
         .extent = Vec3(3),
         .life = {0.5f, 0.9f},
         .speed = {10, 36},
         .drag = 3.5f,
         .size = {9, 15},
         .sizeOverLife = {0.4f, 1, 0.8f},
         .colors = {flame, gold, Rgb(0xFF4F2E)}},
        {.look = ParticleLook::Star,
         .burst = 18,
         .life = {0.8f, 1.4f},
         .speed = {25, 55},
         .gravity = 25,
         .drag = 1.5f,
         .size = {2.5f, 5},
         .colors = {gold, kWhite},
         .spin = {-300, 300}},
        {.look = ParticleLook::Ring, .burst = 1, .life = 0.4f, .size = 60, .sizeOverLife = {0.1f, 0.75f, 1}},
    };
    root.Add<ExplosionSound>();
    for (const ParticleStyle& layer : layers) root.AddChild("Layer").Add<ParticleSystem>(layer);
}

/// From behind the camera's start to the first gate: open canyon, then the sweeping pillars.
GameObject& BuildOpeningStretch(GameObject& course) {
    int look = 0;
    // Five plain canyon pieces, from two segments behind the origin up to the first gate. `look`
    // goes on counting, so the gate's own piece continues the sequence.
    for (float x = -2 * kSegmentLength; x < kFirstGateX; x += kSegmentLength)
        AddCanyon(course.AddChild("Canyon", {x, 0, 0}), look++ % kCanyonLooks);

    for (int i = 0; i < 4; ++i) {
        const bool left = i % 2 == 0;
        // Pillars stand at x 70, 180, 290 and 400 on alternating sides, and neighbours set off in
        // opposite directions.
        const Vec3 at(70 + 110 * float(i), kMiddleY, left ? -50 : 50);
        const Vec3 size(2 * kSweeperRadius, kHeight, 2 * kSweeperRadius);
        AddObstacle(course, "Pillar", at, size, SweeperPillar(i % 2)).Add<MovePier>().startMoveDIR =
            left ? StartMoveDIR::left : StartMoveDIR::right;
    }

    // Its opening is off the middle, so a plane left to itself gets no further.
    GameObject& first = course.AddChild("FirstGate", {kFirstGateX, 0, 0});
    AddCanyon(first, look % kCanyonLooks);
    AddGate(first, {1, 0});
    return first;
}

Camera& AddCamera(GameObject& object) {
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = 68;
    camera.nearClip = 32;  // a pillar just passed does not hide the plane
    camera.farClip = kSight;
    return camera;
}

/// The stage page's backdrop: the plane swaying in the canyon, filmed by a camera that covers the scene's.
void BuildParade(GameObject& stagePage) {
    GameObject& parade = stagePage.AddChild("Parade");
    // Cancels the page's scale, so that the distances below are in world units. The quarter turn
    // then points the parade's z axis, and with it the camera, down the canyon.
    parade.SetLocalScale(1.0f / stagePage.worldScale());
    parade.SetPosition({-190, -4, 0});
    parade.SetEulerAngles({0, 90, 0});
    Camera& camera = AddCamera(parade.AddChild("Camera"));
    // The plane is only 33 away, so the near plane of 32 from `AddCamera` would cut off the part
    // towards the camera.
    camera.nearClip = 10;
    camera.depth = 1;

    GameObject& plane = parade.AddChild("Plane", {0, -3, 33});
    AddPlaneModel(plane);
    plane.SetLocalEulerAngles({14, 148, -10});
    // The turn takes 5.2 seconds there and back, the bob 3.4, so the two drift apart and the sway
    // does not look like a short loop.
    TweenLocalRotate(plane, {8, 140, 8}, 2.6f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    TweenLocalMoveY(plane, -1, 1.7f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

}  // namespace

void BuildCourse(GameObject& root, GameObject& stagePage) {
    GameObject& course = root.AddChild("Course");
    // Sky and fog share this colour, so distant cliffs fade out without an outline against the
    // horizon.
    const Color haze = Rgb(0xD6F0FF);
    course.Add<Atmosphere>(AtmosphereLook{.towardsSun = {-0.2f, 0.95f, -0.15f},
                                          .skyHorizon = haze,
                                          .skyBottom = haze,
                                          .fogColor = haze,
                                          .fogStart = 170,
                                          .fogEnd = kSight,
                                          .groundHeight = kFloor,
                                          .shadowDistance = 140});
    course.AddChild("Fracturer").Add<Fracturer>().groundHeight = kFloor;

    GameObject& camera = root.AddChild("FlightCamera");
    AddCamera(camera);

    auto& scene = root.AddChild("SpwanSCENE").Add<SpwanSCENE>();
    scene.flyPlanePerf = Template("FlyPlane", BuildPlane);
    scene.baozhaTexiao = Template("Explosion", BuildExplosion);
    scene.jiguang = Template("Jiguang", BuildLaidSegment);
    // The first gate is handed over as the segment that already stands on the course; the
    // `jiguang` template above is for those laid after it.
    scene.firstJiguang = BuildOpeningStretch(course);
    scene.stagePanel = stagePage;
    scene.FollowCamera = camera.Add<FollowCamera>();
    BuildParade(stagePage);
}

}  // namespace corvenly
