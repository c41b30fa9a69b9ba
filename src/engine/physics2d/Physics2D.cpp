/*
 * Answers overlap questions by measuring every enabled collider on the layers from its object's
 * present transform, so the cost grows with their number.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/physics2d/World2D.h"

namespace corvenly::Physics2D {

std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    std::vector<Collider2D*> found;
    Service<World2D>().ForEachCollider(layers, [&](Collider2D& collider) {
        if (glm::distance(collider.ClosestPoint(center), center) > radius) return;
        // Colliders scaled to nothing or on an unsimulated body are left out.
        const Rigidbody2D* body = collider.body();
        if (HasExtent(collider.object()) && (!body || body->simulated)) found.push_back(&collider);
    });
    return found;
}

}  // namespace corvenly::Physics2D
