/*
 * Game code sets motion here as velocity or gathered force, which wakes the body, and enabling or
 * disabling enters bodies and hinges in the 3D world or takes them out.
 */
#include "engine/physics3d/Rigidbody.h"

#include "engine/physics3d/World3D.h"

namespace corvenly {

void Rigidbody::SetVelocity(Vec3 velocity) {
    velocity_ = velocity;
    WakeUp();
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    angularVelocity_ = velocity;
    WakeUp();
}

void Rigidbody::AddForce(Vec3 force) {
    force_ += force;
    WakeUp();
}

void Rigidbody::AddImpulse(Vec3 impulse) {
    SetVelocity(velocity_ + impulse / UsableMass(mass));
}

void Rigidbody::Sleep() {
    velocity_ = angularVelocity_ = force_ = Vec3(0);
    sleeping_ = true;
}

void Rigidbody::OnEnable() {
    proxy_ = Service<World3D>().AddBody(*this);
}

void Rigidbody::OnDisable() {
    Service<World3D>().RemoveBody(*proxy_);
    // Sleep clears the velocities and the force, and WakeUp then lifts the flag, so the body comes
    // back at rest but awake.
    Sleep();
    WakeUp();
}

void HingeJoint::OnAttach() {
    object().GetOrAdd<Rigidbody>();
}

void HingeJoint::OnEnable() {
    Service<World3D>().AddHinge(*this);
}

void HingeJoint::OnDisable() {
    Service<World3D>().RemoveHinge(*this);
}

}  // namespace corvenly
