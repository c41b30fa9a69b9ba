#pragma once

#include "engine/scene/GameObject.h"

namespace corvenly {

struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;

    static Pose LocalOf(const GameObject& object) { return {object.localPosition(), object.localRotation()}; }
    static Pose WorldOf(const GameObject& object) { return {object.position(), object.rotation()}; }

    Vec3 ToWorld(Vec3 local) const { return position + rotation * local; }
    Vec3 ToLocal(Vec3 world) const { return glm::conjugate(rotation) * (world - position); }
    bool operator==(const Pose&) const = default;
};

/// Remembers where the simulation has put an object: to notice when game code moves it, and to draw it between steps.
/// The blend is of local poses, so that a body on a parent that moves every frame stays with it.
class PoseTrack {
public:
    /// Whether the world pose is another than at the last `Agree`.
    bool Displaced(const GameObject& object) const { return !agreed_ || Pose::WorldOf(object) != world_; }
    /// Whether game code has changed the object's own pose, rather than a parent's, since the last step.
    bool MovedItself() const { return from_ != previous_; }
    /// Notes that the simulation and the object have the same world pose.
    void Agree(const GameObject& object) {
        world_ = Pose::WorldOf(object);
        agreed_ = true;
    }

    void BeginStep(const GameObject& object) {
        previous_ = to_;
        from_ = to_ = Pose::LocalOf(object);
    }
    /// Moves the object, as part of the step that has begun.
    void Move(GameObject& object, const Pose& world);

    /// The local pose to draw in this frame. A part that game code has set since the last step is drawn as set.
    Pose Drawn(const GameObject& object) const;
    void Show(GameObject& object);
    /// Takes back `Show`, exactly.
    void Restore(GameObject& object);

private:
    Pose world_;
    Pose previous_, from_, to_;
    Pose hidden_;
    bool agreed_ = false;
    bool shown_ = false;
};

}  // namespace corvenly
