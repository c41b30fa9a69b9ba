/*
 * Turns the force gathered for a step, with gravity and drag, into new velocities, and passes a
 * begun touch on to both sides.
 */
#include "engine/physics3d/Proxies.h"

namespace corvenly {

void BodyProxy::Accelerate(float seconds) const {
    Rigidbody& body = *owner;
    // Taken even from a carried or sleeping body, so that no force outlives its step.
    const Vec3 force = std::exchange(body.force_, Vec3(0));
    if (kind == kCarried || body.sleeping_) return;
    body.velocity_ += force * (seconds / UsableMass(body.mass));
    if (body.useGravity) body.velocity_.y -= kGravity * seconds;
    body.velocity_ /= 1 + body.drag * seconds;
    body.angularVelocity_ /= 1 + body.angularDrag * seconds;
}

void Touch3D::Announce() const {
    TellBoth(*a, *b, [this](Component& component, Collider& own, Collider& other) {
        if (trigger)
            component.OnTrigger(other);
        else
            component.OnContact({other, own, point, &own == a->owner ? normal : -normal});
    });
}

}  // namespace corvenly
