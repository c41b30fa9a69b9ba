/*
 * Answers ray and sphere queries by visiting the colliders of the chosen layers and building a
 * Solid from each one's present transform. Vanished solids are skipped.
 */
#include "engine/physics3d/Physics.h"

#include "engine/physics3d/World3D.h"

namespace corvenly::Physics {

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    constexpr float kLongestRay = 1e7f;
    // An infinite distance would turn the zero parts of the direction into NaN.
    const float length = std::min(maxDistance, kLongestRay);
    const Vec3 path = Normalized(direction) * length;
    std::optional<RayHit> first;
    Service<World3D>().ForEachCollider(layers, [&](Collider& collider) {
        const Solid solid = Solid::Of(collider);
        if (!solid.Near(origin, path, 0) || solid.vanished()) return;
        const Vec3 start = solid.pose.ToLocal(origin);
        if (solid.LocalGap(start).distance < 0) return;
        const Vec3 localPath = glm::conjugate(solid.pose.rotation) * path;
        const std::optional<float> share = solid.Sweep(start, localPath, 0);
        // The share is the fraction of the path covered: 0.25 of a length of 40 is a distance of
        // 10. On a tie the collider visited first stays.
        if (!share || (first && first->distance <= *share * length)) return;
        const Vec3 normal = solid.pose.rotation * solid.LocalGap(start + localPath * *share).normal;
        first = RayHit{&collider, origin + path * *share, normal, *share * length};
    });
    return first;
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    std::vector<Collider*> found;
    Service<World3D>().ForEachCollider(layers, [&](Collider& collider) {
        const Solid solid = Solid::Of(collider);
        // The distance is negative inside a solid, so a centre within one counts even at radius 0.
        if (!solid.vanished() && solid.DistanceTo(center) <= radius) found.push_back(&collider);
    });
    return found;
}

void IgnoreLayers(std::string_view first, std::string_view second) {
    Service<World3D>().IgnoreLayers(LayerByName(first), LayerByName(second));
}

}  // namespace corvenly::Physics
