#pragma once

#include <array>

#include "engine/physics/Roster.h"
#include "engine/physics/Touches.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/Solid.h"

namespace corvenly {

struct ColliderProxy : ShapeProxy<Collider, BodyProxy> {
    Solid solid;  ///< as of this step
    Pose before;  ///< as of the step before; the same as now after a jump
    uint64_t lastStep = 0;
};

struct BodyProxy : MovingProxy<Rigidbody> {
    enum Kind {
        kCarried,     ///< kinematic, or scaled to nothing
        kSolved,      ///< moved by the `Solver`
        kProjectile,  ///< moved by `Fly`
    };

    /// Applies the step's force, gravity and drag to the velocities.
    void Accelerate(float seconds) const;

    Kind kind = kCarried;
    std::vector<ColliderProxy*> solids;    ///< this step's
    std::vector<ColliderProxy*> touching;  ///< what a projectile has been told of and not yet left
};

struct HingeProxy : Proxy<HingeJoint> {
    BodyProxy* body = nullptr;  ///< this step's, like `connected`; either may be null
    BodyProxy* connected = nullptr;
};

struct Touch3D : Touch<ColliderProxy> {
    Vec3 point{0};
    Vec3 normal{0};  ///< from `b` to `a`

    /// Tells both sides that the touch has begun.
    void Announce() const;
};

/// Which layers meet which.
class LayerTable {
public:
    void Ignore(int first, int second) {
        ignored_[first] |= 1u << second;
        ignored_[second] |= 1u << first;
    }
    bool Meet(const ColliderProxy& a, const ColliderProxy& b) const {
        return !(ignored_[a.object->layer()] >> b.object->layer() & 1);
    }

private:
    std::array<LayerMask, 32> ignored_{};
};

using ColliderProxies = std::vector<std::unique_ptr<ColliderProxy>>;

}  // namespace corvenly
