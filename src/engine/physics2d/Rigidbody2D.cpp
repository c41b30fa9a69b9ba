/*
 * Setters only record the wanted motion and flag it as pushed. The proxy obtained on enabling ties
 * the component to the world, and the sleep and drawing queries go through it. Disabling gives the
 * proxy back and clears the recorded motion.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include "engine/physics2d/World2D.h"

namespace corvenly {

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    pushed_ = true;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    pushed_ = true;
}

void Rigidbody2D::AddForce(Vec2 force) {
    force_ += force;
    pushed_ = true;
}

bool Rigidbody2D::sleeping() const {
    // A push since the last step counts as awake at once, even while Box2D still has the body
    // asleep.
    return proxy_ && proxy_->native && !proxy_->native->IsAwake() && !pushed_;
}

Vec3 Rigidbody2D::drawnPosition() const {
    if (!proxy_) return object().position();
    const Vec3 local = proxy_->track.Drawn(object()).position;
    return object().parent() ? object().parent()->TransformPoint(local) : local;
}

Quat Rigidbody2D::drawnRotation() const {
    if (!proxy_) return object().rotation();
    const Quat local = proxy_->track.Drawn(object()).rotation;
    return object().parent() ? object().parent()->rotation() * local : local;
}

void Rigidbody2D::OnEnable() {
    proxy_ = Service<World2D>().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    Service<World2D>().RemoveBody(*std::exchange(proxy_, nullptr));
    velocity_ = force_ = Vec2(0);
    angularVelocity_ = 0;
}

}  // namespace corvenly
