#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace corvenly {

/// Marks a part of a larger model as one that may be shattered.
class Explodable : public Component {};

/// Shatters objects: cuts their meshes into closed fragments that fly, bounce on the ground and shrink away. Fragments
/// have no colliders and never touch the game's random numbers.
///
///     Fracturer& fracturer = Fracturer::Shared();
///     fracturer.object().SetPosition(MeshCentroid(crate));
///     fracturer.force = 3;
///     fracturer.Break(crate);
class Fracturer : public Component {
public:
    /// When more are made, the oldest go at once.
    static constexpr int kMaxLiveFragments = 40;

    /// The scene's one instance, made on first use. Its object's position is the centre of the blast.
    static Fracturer& Shared();

    Vec3 pushDirection{};    ///< a unit vector, or zero for no push
    float force = 3;         ///< about the fragments' speed, in units a second
    float radius = 0.2f;     ///< fragments within it take the whole force, those far outside half
    int fragmentCount = 10;  ///< for the whole object
    bool breakSelf = false;  ///< a mesh on this component's own object breaks along with the target
    float groundHeight = 0;  ///< world y; what breaks below it falls freely

    /// Breaks the meshes on `target` and on its switched-on descendants, even if `target` itself has just been hidden,
    /// and deactivates it. What is already broken does not break again until it has been shown again.
    void Break(GameObject& target);

    int liveFragments() const;
};

/// The middle of the meshes that `Break` would cut, in the world; the object's position when it has none.
Vec3 MeshCentroid(const GameObject& object);

}  // namespace corvenly
