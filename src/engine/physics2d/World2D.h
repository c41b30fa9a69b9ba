#pragma once

#include <box2d/box2d.h>

#include "engine/physics/Roster.h"
#include "engine/physics/Touches.h"
#include "engine/physics2d/Proxies2D.h"

namespace corvenly {

/// Steps the 2D bodies in Box2D and sends their notices. While there is no body, a step touches no transform.
class World2D final : public Roster<BodyProxy2D, ColliderProxy2D>, private b2ContactListener {
public:
    World2D();
    ~World2D() override;

    void PhysicsStep(float seconds) override;

private:
    void Purge();
    void Simulate(float seconds);
    void BeginContact(b2Contact* contact) override;
    void Watch(ColliderProxy2D& watcher);

    b2World world_{{0, -kGravity}};
    TouchLog<Touch<ColliderProxy2D>> touches_;
    /// This step's colliders whose overlaps Box2D does not find: triggers, and the solids of kinematic bodies.
    std::vector<ColliderProxy2D*> watchers_;
};

}  // namespace corvenly
