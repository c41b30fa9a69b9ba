/*
 * Turns the plan of a landscape into scene objects. The landscape functions call Place, directly
 * or through Scatter, Row, Clouds, Ground and Litter, to append props, and Emit to append
 * emitters; Raise then walks both lists and builds a child of the root for each entry. Raise
 * leaves the plan unchanged, so it can be repeated, but moving objects keep references into the
 * plan, which must outlive them.
 */
#include "content/environments/Scenery.h"

#include "content/environments/Props.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace corvenly::scenery {
namespace {

constexpr float kLayerHeight = 0.004f;
constexpr float kShadowReach = 46;  ///< from the player; further props cast none

// The pose reads `prop` by reference at run time. `time` counts in rounds, so with phase 0 the
// object starts at position + reachB, and a quarter of a round later it is at position + reachA.
// The phase shifts the orbit but not the spin. Without a spin axis the rotation is left as Raise
// set it.
void Animate(GameObject& object, const Prop& prop) {
    object.Add<Animator>().AddState("Idle", prop.period).Loop().Pose([&object, &prop](float time) {
        const float angle = (time + prop.phase) * 2 * kPi;
        object.SetLocalPosition(prop.position + prop.reachA * std::sin(angle) + prop.reachB * std::cos(angle));
        if (prop.spinAxis != Vec3(0)) object.SetLocalRotation(prop.rotation * AngleAxis(time * 360, prop.spinAxis));
    });
}

}  // namespace

// Bearing 0 looks down -z: Spot(0, 30) is (0.84, 0, -12). Positive bearings lead to smaller x,
// which is why `right` in Enclose is the smaller value.
Vec3 Spot(float bearing, float distance, float height) {
    return kLookout + Euler(0, bearing, 0) * Vec3(0, height, -distance);
}

// Discards the facing that Place chose, so the angle is absolute.
Prop& Prop::Yaw(float degrees) {
    rotation = Euler(0, degrees, 0);
    return *this;
}

Prop& Prop::Spin(Vec3 axis, float seconds) {
    spinAxis = axis;
    period = seconds;
    return *this;
}

// Shares `period` with Spin; if both are called, the later one sets the pace of both motions.
Prop& Prop::Orbit(float seconds, Vec3 a, Vec3 b, float startPhase) {
    period = seconds;
    reachA = a;
    reachB = b;
    phase = startPhase;
    return *this;
}

Prop& Prop::Luminous() {
    material.unlit = true;
    material.fogged = false;
    return *this;
}

// The height is dropped from the direction to the player, so props high in the air or on the
// ground stay upright. The returned reference stays valid while more props are added, because a
// deque doesn't move its elements when it grows at the end.
Prop& Scenery::Place(const MeshPtr& mesh, Vec3 position, float scale) {
    const Vec3 toPlayer = (kLookout - position) * Vec3(1, 0, 1);
    Prop& prop = props_.emplace_back(Prop{mesh, position, LookRotation(toPlayer), Vec3(scale)});
    prop.material.castsShadow = glm::length(toPlayer) < kShadowReach;
    return prop;
}

void Scenery::Scatter(const std::vector<MeshPtr>& meshes, int count, Between bearing, Between distance, Between scale) {
    for (int i = 0; i < count; ++i) {
        // Each copy gets its own slice of the bearings and keeps to the middle 70 percent of it,
        // which looks uneven but prevents clumps. Two copies over 36 to 44 degrees land in 36.6 to
        // 39.4 and 40.6 to 43.4. `meshes` must not be empty.
        const float along = (i + random.Range(0.15f, 0.85f)) / count;
        const Vec3 position = Spot(Lerp(bearing.min, bearing.max, along), Draw(distance));
        Prop& prop = Place(meshes[i % meshes.size()], position, Draw(scale));
        prop.rotation *= Euler(0, random.Range(-25.0f, 25.0f), 0);
    }
}

// Copies sit at the middles of equal parts. The front follows from the direction of travel, so
// swapping `from` and `to` turns it to the other side.
void Scenery::Row(const MeshPtr& mesh, Vec3 from, Vec3 to, int count) {
    for (int i = 0; i < count; ++i)
        Place(mesh, Lerp(from, to, (i + 0.5f) / count)).rotation = LookRotation(glm::cross(to - from, kUp));
}

void Scenery::Enclose(const MeshPtr& mesh) {
    // The back is 24 long and takes 6 pieces of 4, the sides are 16 long and take 4. The end
    // points are ordered so that all three rows face inwards.
    const float left = kLookout.x + 12, right = kLookout.x - 12;
    Row(mesh, {right, 0, -14.5f}, {left, 0, -14.5f}, 6);
    Row(mesh, {left, 0, -14.5f}, {left, 0, 1.5f}, 4);
    Row(mesh, {right, 0, 1.5f}, {right, 0, -14.5f}, 4);
}

void Scenery::Clouds(Color top, Color underside, int count) {
    const MeshPtr shapes[] = {Cloud(top, underside, 1), Cloud(top, underside, 2), Cloud(top, underside, 3)};
    constexpr float kHeights[] = {52, 86, 36, 112, 68, 150};
    for (int i = 0; i < count; ++i) {
        // Bearings are even, while distance, size, pace and phase vary. Heights repeat after six
        // clouds and shapes after three, so a given height goes with the same shape each time.
        const float bearing = Lerp(-kFieldOfRegard, kFieldOfRegard, (i + 0.5f) / count);
        const Vec3 position = Spot(bearing, random.Range(200.0f, 230.0f), kHeights[i % 6]);
        Place(shapes[i % 3], position, random.Range(5.0f, 8.0f))
            .Luminous()
            .Orbit(random.Range(70.0f, 110.0f), {9, 0, 0}, {}, random.Value());
    }
}

void Scenery::Ground(Color color, const std::function<void(MeshBuilder&)>& paint) {
    const MeshPtr mesh = BuildMesh([&](MeshBuilder& b) {
        Strip(b, {-450, -450}, {450, 40}, color, 0);
        paint(b);
    });
    // `paint` works in world coordinates, so the mesh must stay at the origin with the turn
    // towards the player undone.
    Prop& ground = Place(mesh, {}).Yaw(0);
    ground.material.castsShadow = false;
    // Solid ahead of the lookout, wherever it looks within its field of regard: a wedge that starts in front of the
    // camera, as a solid that reaches behind it hides nothing.
    const float near = kLookout.z - 3, far = -440, spread = std::tan(30 * kDegToRad) * (kLookout.z - far);
    ground.solids = {{{kLookout.x - 2, 0, near},
                      {kLookout.x + 2, 0, near},
                      {kLookout.x - spread, 0, far},
                      {kLookout.x + spread, 0, far}}};
}

void Scenery::Litter(const std::vector<MeshPtr>& meshes, int count, float laneHalfWidth) {
    for (int i = 0; i < count; ++i) {
        // Squaring draws the distances towards the player: half of them fall within 3 + 0.25 * 17
        // = 7.25, out of a reach of 20. Things further off are made up to 0.5 larger in scale.
        const float far = random.Value();
        const Vec3 position = Spot(Lerp(-kFieldOfRegard, kFieldOfRegard, float(i) / count), 3 + far * far * 17);
        // Skipped items are not replaced, so `count` is an upper limit. With a lane of 0 the first
        // test never holds and the ring alone stays clear.
        if (std::abs(position.x - kLookout.x) < laneHalfWidth || glm::distance(position, kFirstLine) < kRingRadius)
            continue;
        Place(meshes[i % meshes.size()], position, random.Range(0.7f, 1.1f) + far * 0.5f)
            .Yaw(random.Range(0.0f, 360.0f))
            .material.castsShadow = false;
    }
}

void Scenery::Emit(const ParticleStyle& style, Vec3 position) {
    emitters_.emplace_back(style, position);
}

// The limit on particles is the number alive at a steady rate: 7 per second for 7 seconds makes
// 49. A longer life needs no other change, as both values come from kLife.
void Scenery::Drift(ParticleLook look, const std::vector<Color>& colors, float size, float perSecond) {
    constexpr float kLife = 7;
    Emit({.look = look,
          .rate = perSecond,
          .loop = true,
          .shape = EmitterShape::Box,
          .extent = {15, 6, 10},
          .direction = Normalized(Vec3(0.4f, -1, 0)),
          .spread = 20,
          .life = kLife,
          .speed = {0.6f, 1.1f},
          .size = {size * 0.7f, size},
          .colors = colors,
          .fadeIn = 0.1f,
          .fadeOut = 0.15f,
          .spin = {-90, 90},
          .flutter = look == ParticleLook::Disc ? 0 : 0.8f,
          .maxParticles = int(perSecond * kLife)},
         {kLookout.x, 8, 0});
}

void Scenery::Raise(GameObject& root) const {
    root.Add<Atmosphere>(look);
    for (const Prop& prop : props_) {
        GameObject& object = root.AddChild("Prop", prop.position);
        object.SetLocalRotation(prop.rotation);
        object.SetLocalScale(prop.scale);
        object.Add<MeshRenderer>(prop.mesh, prop.material).solids = prop.solids;
        // Props with period 0 get no Animator and keep the transform set above.
        if (prop.period > 0) Animate(object, prop);
    }
    for (const auto& [style, position] : emitters_) root.AddChild("Emitter", position).Add<ParticleSystem>(style);
}

// Turning by -90 degrees lays the shape flat and sends its y to -z. The lift of 0.004 per layer
// keeps overlapping paint from flickering.
MeshPart Decal(MeshBuilder& b, const Outline& shape, Color color, int layer) {
    return b.Sheet(shape, color).Turn(-90, 0, 0).At(0, layer * kLayerHeight, 0);
}

// The z values are negated because Decal maps y to -z; a corner at z 8 goes in as y -8 and comes
// out at 8 again.
MeshPart Strip(MeshBuilder& b, Vec2 from, Vec2 to, Color color, int layer) {
    return Decal(b, {{from.x, -from.y}, {to.x, -from.y}, {to.x, -to.y}, {from.x, -to.y}}, color, layer);
}

void Blots(MeshBuilder& b, Color color, int count, Between radius, int seed) {
    RandomStream random(seed);
    for (int i = 0; i < count; ++i) {
        const float distance = random.Range(4.0f, 34.0f);
        // Blots grow with distance to stay visible: the factor is 0.5 at 4 and 2 at 34.
        const float size = random.Range(radius.min, radius.max) * (0.3f + distance / 20);
        const Vec3 position = Spot(Lerp(-kFieldOfRegard, kFieldOfRegard, float(i) / count), distance);
        Decal(b, CircleOutline(size, 12), color).Scale(1, 0.7f, 1).At(position);
    }
}

}  // namespace corvenly::scenery
