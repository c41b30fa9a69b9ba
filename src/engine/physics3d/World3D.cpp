/*
 * Runs the 3D physics step by step over records of the enabled components. Disabled ones are freed
 * first; then bodies, colliders and hinges are matched to the scene, in that order, because each
 * stage uses what the one before has left. The solver moves its bodies before triggers are tested
 * and projectiles fly, so both see the new places. Logged touches are announced last.
 */
#include "engine/physics3d/World3D.h"

#include "engine/physics3d/Projectile.h"

namespace corvenly {

namespace {

/// A collider that goes farther than this between two steps has been put there, and has swept nothing on the way.
constexpr float kLongestSweep = 1.5f;

// Kinematic and flattened bodies are sorted out first, so a continuous body that is kinematic is
// carried and does not fly.
BodyProxy::Kind KindOf(const Rigidbody& body) {
    const GameObject& object = body.object();
    if (body.isKinematic || !HasExtent(object) || object.worldScale().z == 0) return BodyProxy::kCarried;
    return body.continuous ? BodyProxy::kProjectile : BodyProxy::kSolved;
}

/// A projectile finds the triggers on its way by itself.
bool FindsTriggersInFlight(const ColliderProxy& collider) {
    return collider.body && collider.body->kind == BodyProxy::kProjectile && !collider.owner->isTrigger;
}

}  // namespace

// Only marks the record. It is freed in the next Purge, after the solver has let go of it.
void World3D::RemoveHinge(const HingeJoint& joint) {
    for (const auto& hinge : hinges_)
        if (hinge->owner == &joint) hinge->owner = nullptr;
}

void World3D::PhysicsStep(float seconds) {
    ++step_;
    Purge();
    if (!bodies_.empty()) {
        PrepareBodies(seconds);
        PrepareColliders();
        PrepareHinges();
        solver_.Step(seconds, {bodies_, colliders_, hinges_}, touches_);
        FindTriggerOverlaps();
        // From here on game code runs, and may add bodies; they wait for the next step.
        for (size_t i = 0, count = bodies_.size(); i < count; ++i)
            if (bodies_[i]->kind == BodyProxy::kProjectile) Fly(*bodies_[i], seconds, colliders_, layers_, solver_);
    }
    touches_.Close([](const Touch3D& touch, TouchPhase phase) {
        if (phase == TouchPhase::Begin) touch.Announce();
    });
}

// The touch log, the solver and the projectiles' lists refer to these records, so they are cleared
// before anything is freed. Colliders drop a disabled body while its record can still be asked for
// its owner.
void World3D::Purge() {
    touches_.ForgetDisabled();
    solver_.ForgetDisabled();
    for (const auto& body : bodies_) std::erase_if(body->touching, [](const auto* other) { return !other->owner; });
    EraseDisabled(hinges_);
    EraseDisabled(colliders_);
    for (const auto& collider : colliders_)
        if (collider->body && !collider->body->owner) collider->body = nullptr;
    EraseDisabled(bodies_);
}

void World3D::PrepareBodies(float seconds) {
    SortParentsFirst();
    for (const auto& body : bodies_) {
        // The kind must be set before Accelerate, which leaves the velocities of a carried body
        // alone.
        body->kind = KindOf(*body->owner);
        body->solids.clear();
        body->track.BeginStep(*body->object);
        body->Accelerate(seconds);
    }
}

void World3D::PrepareColliders() {
    for (const auto& collider : colliders_) {
        FindBody(*collider);
        const Pose before = collider->solid.pose;
        collider->solid = Solid::Of(*collider->owner);
        const Pose& now = collider->solid.pose;
        // A move from x = 0 to 1 in consecutive steps is a sweep; one from 0 to 4 is a jump. A new
        // record has lastStep 0 while step_ is at least 2 here, so it never sweeps from its empty
        // pose.
        const bool swept =
            collider->lastStep + 1 == step_ && glm::distance(before.position, now.position) < kLongestSweep;
        collider->before = swept ? before : now;
        collider->lastStep = step_;
        if (collider->body && !collider->owner->isTrigger && !collider->solid.vanished())
            collider->body->solids.push_back(collider.get());
    }
}

void World3D::PrepareHinges() {
    for (const auto& hinge : hinges_) {
        const Rigidbody* connected = hinge->owner->connectedBody.get();
        hinge->body = BodyOn(*hinge->object);
        hinge->connected = connected ? BodyOn(connected->object()) : nullptr;
    }
}

void World3D::FindTriggerOverlaps() {
    for (const auto& trigger : colliders_) {
        if (!trigger->owner->isTrigger || trigger->solid.vanished()) continue;
        const Solid& solid = trigger->solid;
        for (const auto& other : colliders_) {
            // This also skips the trigger itself. Colliders without a body share a null one, so
            // fixed triggers ignore fixed scenery.
            if (other->body == trigger->body || FindsTriggersInFlight(*other)) continue;
            // With no path, this merely compares the balls around both shapes, which spares most
            // distant pairs the costly test.
            if (!other->solid.Near(solid.pose.position, Vec3(0), solid.reach()) || other->solid.vanished()) continue;
            if (layers_.Meet(*trigger, *other) && Solver::Overlap(solid, other->solid))
                touches_.Add({{*trigger, *other, true}});
        }
    }
}

}  // namespace corvenly
