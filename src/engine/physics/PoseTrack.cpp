/*
 * Writes simulated poses to an object and swaps in a blended one for drawing. `Show` saves the
 * local pose that `Restore` puts back, so a second `Show` without a `Restore` between them could
 * save a blended pose as the real one.
 */
#include "engine/physics/PoseTrack.h"

#include "engine/scene/Time.h"

namespace corvenly {

namespace {

void SetLocalPose(GameObject& object, const Pose& pose) {
    object.SetLocalPosition(pose.position);
    object.SetLocalRotation(pose.rotation);
}

}  // namespace

void PoseTrack::Move(GameObject& object, const Pose& world) {
    object.SetPosition(world.position);
    object.SetRotation(world.rotation);
    // Read back from the object, so that `Drawn` can later compare for exact equality.
    to_ = Pose::LocalOf(object);
    Agree(object);
}

Pose PoseTrack::Drawn(const GameObject& object) const {
    Pose pose = Pose::LocalOf(object);
    // From 2 to 4 at a step fraction of 0.25, this draws 2.5.
    if (pose.position == to_.position) pose.position = Lerp(from_.position, to_.position, Time::stepFraction());
    if (pose.rotation == to_.rotation && from_.rotation != to_.rotation)
        pose.rotation = glm::slerp(from_.rotation, to_.rotation, Time::stepFraction());
    return pose;
}

void PoseTrack::Show(GameObject& object) {
    shown_ = from_ != to_;
    if (!shown_) return;
    hidden_ = Pose::LocalOf(object);
    SetLocalPose(object, Drawn(object));
}

void PoseTrack::Restore(GameObject& object) {
    if (std::exchange(shown_, false)) SetLocalPose(object, hidden_);
}

}  // namespace corvenly
