#include "engine/physics3d/Solid.h"

namespace corvenly {

namespace {

constexpr float kTouching = 1e-4f;
constexpr int kSweepIterations = 24;

int LargestAxis(Vec3 v) {
    return v.x >= v.y && v.x >= v.z ? 0 : (v.y >= v.z ? 1 : 2);
}

}  // namespace

Solid Solid::Of(const Collider& collider) {
    const GameObject& object = collider.object();
    return {{object.TransformPoint(collider.center), object.rotation()},
            collider.FormAt(glm::abs(object.worldScale()))};
}

float Solid::thickness() const {
    return std::min({form.halfSize.x, form.halfSize.y, form.halfSize.z}) + form.radius;
}

bool Solid::vanished() const {
    const Vec3 half = form.halfSize + form.radius;
    return (half.x > kTouching) + (half.y > kTouching) + (half.z > kTouching) < 2;
}

Gap Solid::LocalGap(Vec3 local) const {
    const Vec3 outside = local - glm::clamp(local, -form.halfSize, form.halfSize);
    const float distance = glm::length(outside);
    if (distance > 1e-9f) return {distance - form.radius, outside / distance};

    const Vec3 beyondFace = glm::abs(local) - form.halfSize;
    const int axis = LargestAxis(beyondFace);
    Vec3 normal{0};
    normal[axis] = local[axis] < 0 ? -1 : 1;
    return {beyondFace[axis] - form.radius, normal};
}

// The distance to a convex shape is convex along a line, so Newton's steps never overshoot the first touch, and a
// distance that has stopped falling means a miss.
std::optional<float> Solid::Sweep(Vec3 start, Vec3 path, float radius) const {
    float share = 0;
    for (int i = 0; i < kSweepIterations; ++i) {
        const Gap gap = LocalGap(start + path * share);
        const float clearance = gap.distance - radius;
        const float approach = -glm::dot(gap.normal, path);
        if (clearance < kTouching && (i > 0 || approach > 0)) return share;
        if (!(approach > 0)) return std::nullopt;
        // Stops a hair short: on the very face of a box without thickness, the side it came from would be lost.
        share += (clearance - kTouching / 2) / approach;
        if (share > 1) return std::nullopt;
    }
    return share;
}

bool Solid::Near(Vec3 start, Vec3 path, float margin) const {
    const Vec3 offset = pose.position - start;
    const Vec3 miss = offset - path * Clamp01(glm::dot(offset, path) / std::max(glm::dot(path, path), 1e-12f));
    const float limit = reach() + margin;
    return glm::dot(miss, miss) <= limit * limit;
}

}  // namespace corvenly
