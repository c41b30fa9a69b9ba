#pragma once

#include "engine/physics3d/Proxies.h"

namespace corvenly {

/// The Bullet side of the 3D world. It holds the bodies of kind `kSolved`, their hinges, and those other colliders
/// that are near one of them; so the many moving colliders of a level cost it nothing.
class Solver {
public:
    struct Scene {
        const std::vector<std::unique_ptr<BodyProxy>>& bodies;
        const ColliderProxies& colliders;
        const std::vector<std::unique_ptr<HingeProxy>>& hinges;
    };
    /// How a point of a body moves, and how readily it gives way in a direction.
    struct Response {
        Vec3 velocity{0};
        float inverseMass = 0;
    };

    explicit Solver(const LayerTable& layers);
    ~Solver();

    /// Call before the records of disabled components are freed.
    void ForgetDisabled();
    /// Simulates, moves the objects and logs which solids touch.
    void Step(float seconds, const Scene& scene, TouchLog<Touch3D>& touches);

    /// Both take any body, or none: one that is not solved stands fast.
    Response ResponseAt(const BodyProxy* body, Vec3 point, Vec3 direction) const;
    void Push(const BodyProxy* body, Vec3 point, Vec3 impulse) const;

    static bool Overlap(const Solid& a, const Solid& b);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace corvenly
