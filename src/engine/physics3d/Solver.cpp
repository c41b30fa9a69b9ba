/*
 * Mirrors the solved bodies, their hinges and the obstacles near them in a Bullet world, keyed by
 * proxy id and kept from step to step. A step first drops what no longer belongs, then reads the
 * bodies, since hinges and obstacles are matched against them. It simulates, logs the touches and
 * writes the results back to the objects. Outside the simulation, a caller can ask how a point of
 * a body gives way, and push it. The overlap test uses no world at all.
 */
#include "engine/physics3d/Solver.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <map>

#include "engine/physics3d/Natives.h"

namespace corvenly {

using native::FromBullet;
using native::ToBullet;

namespace {

/// An obstacle comes in at the first distance from a body, and leaves beyond the second.
constexpr float kEnterMargin = 0.2f;
constexpr float kLeaveMargin = 0.6f;
constexpr float kTouchingGap = 0.01f;
constexpr int kIterations = 16;
// A contact that closes more slowly than this does not bounce, which lets bodies settle.
constexpr float kLeastBounceSpeed = 1;

class Dispatcher final : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration& configuration, const LayerTable& layers)
        : btCollisionDispatcher(&configuration), layers_(layers) {}

    // Adds the game's rules to Bullet's own. Bullet asks once for a pair of objects, not of
    // colliders, so a body with several colliders is judged by the layer of its first.
    bool needsCollision(const btCollisionObject* first, const btCollisionObject* second) override {
        if (!btCollisionDispatcher::needsCollision(first, second)) return false;
        const native::Object& a = native::Object::Of(first);
        const native::Object& b = native::Object::Of(second);
        const ColliderProxy* ofA = a.firstCollider();
        const ColliderProxy* ofB = b.firstCollider();
        return ofA && ofB && layers_.Meet(*ofA, *ofB) && !a.HangsFrom(ofB->body) && !b.HangsFrom(ofA->body);
    }

private:
    const LayerTable& layers_;
};

// Starts both pools at 256 entries, well below Bullet's default, to save memory.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

// Colliders of solved bodies are part of those bodies, and projectiles are moved elsewhere, so
// only colliders that are carried or have no body can stand in the way here.
bool IsObstacle(const ColliderProxy& collider) {
    const bool carried = !collider.body || collider.body->kind == BodyProxy::kCarried;
    return carried && !collider.owner->isTrigger && !collider.solid.vanished();
}

}  // namespace

struct Solver::State {
    explicit State(const LayerTable& layers) : dispatcher(configuration, layers) {
        // This is a global of Bullet's, shared by all its worlds. The bouncier side decides: 0.8
        // against 0 gives 0.8, where Bullet's own rule multiplies the two and gives 0.
        gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
            return std::max(a->getRestitution(), b->getRestitution());
        };
        world.setGravity({0, 0, 0});  // the bodies come with it applied
        // Bullet then refreshes the bounding boxes of active objects only.
        world.setForceUpdateAllAabbs(false);
        world.getSolverInfo().m_numIterations = kIterations;
        world.getSolverInfo().m_restitutionVelocityThreshold = kLeastBounceSpeed;
    }

    // Gives null for no proxy, for one whose component is disabled and for a body that is not held
    // here, so callers need a single check.
    native::Body* Find(const BodyProxy* proxy) {
        const auto found = proxy && proxy->owner ? bodies.find(proxy->id) : bodies.end();
        return found == bodies.end() ? nullptr : &found->second;
    }

    /// Takes something out of the world, waking what may have rested on it or hung from it.
    template <class Natives, class Test>
    void Remove(Natives& natives, Test gone) {
        // When nothing was removed, nobody is woken, or resting bodies would be roused at each
        // step. Otherwise all the bodies left are woken, not just the neighbours.
        if (!std::erase_if(natives, [&](const auto& entry) { return gone(entry.second); })) return;
        for (const auto& [id, body] : bodies)
            if (body.proxy().owner) body.proxy().owner->WakeUp();
    }

    void RemoveUnsolvedBodies() {
        const auto gone = [](const native::Body& body) {
            return !body.proxy().owner || body.proxy().kind != BodyProxy::kSolved;
        };
        // Hinges go first, because they refer to the bodies they join.
        for (const auto& entry : bodies)
            if (gone(entry.second)) Remove(hinges, [&](const auto& hinge) { return hinge.Holds(entry.second); });
        Remove(bodies, gone);
    }

    void ReadBodies(const Scene& scene) {
        for (const auto& proxy : scene.bodies) {
            if (proxy->kind != BodyProxy::kSolved) continue;
            // The native body is built on the first step that meets this id. Later steps find the
            // same one and only read it again.
            native::Body& body = bodies.try_emplace(proxy->id, world, *proxy).first->second;
            body.hungFrom.clear();
            body.Read();
        }
    }

    void ReadHinges(const Scene& scene, float seconds) {
        for (const auto& proxy : scene.hinges) {
            native::Body* body = Find(proxy->body);
            // Null when the hinge names no other body, its own body, or one that is not solved.
            native::Body* other = proxy->connected == proxy->body ? nullptr : Find(proxy->connected);
            // A body that game code has put elsewhere hangs from there on.
            const auto old = hinges.find(proxy->id);
            if (old != hinges.end() && (!old->second.Joins(body, other) || proxy->body->track.MovedItself()))
                hinges.erase(old);
            // Builds the joint if it is new or was just erased, and otherwise keeps the old one.
            if (body) hinges.try_emplace(proxy->id, world, *proxy, *body, other).first->second.Follow(seconds);
        }
    }

    void ReadObstacles(const Scene& scene, float seconds) {
        for (const auto& collider : scene.colliders) {
            if (!IsObstacle(*collider)) continue;
            // An obstacle that is already in gets the wider margin. At a distance of 0.4 it stays,
            // while a new one is left out, so one that hovers near the edge is not added and
            // erased in turn.
            const float margin = obstacles.contains(collider->id) ? kLeaveMargin : kEnterMargin;
            const auto reaches = [&](const auto& entry) {
                return entry.second.Reaches(collider->solid, seconds, margin);
            };
            if (std::ranges::any_of(bodies, reaches))
                obstacles.try_emplace(collider->id, world, *collider).first->second.Follow();
            else if (margin == kLeaveMargin)
                obstacles.erase(collider->id);
        }
    }

    void LogTouches(TouchLog<Touch3D>& touches) {
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            for (int j = 0; j < manifold.getNumContacts(); ++j) {
                const btManifoldPoint& contact = manifold.getContactPoint(j);
                // Bullet also keeps points that are still a little apart. A gap of 0.03 counts
                // only if the solver had to push there, as when it stopped a body just short of a
                // wall.
                if (contact.getDistance() > kTouchingGap && contact.getAppliedImpulse() <= 0) continue;
                const Vec3 point = FromBullet(contact.getPositionWorldOnB());
                // One Bullet object may stand for several colliders, so the point tells which was
                // met.
                ColliderProxy* a = native::Object::Of(manifold.getBody0()).ColliderAt(point);
                ColliderProxy* b = native::Object::Of(manifold.getBody1()).ColliderAt(point);
                touches.Add({{*a, *b, false}, point, FromBullet(contact.m_normalWorldOnB)});
                // One point is enough for a manifold, so the rest are passed over.
                break;
            }
        }
    }

    // The order of these members matters. The world is built from the four above it, and
    // destruction runs backwards: hinges go before bodies, and both before the world.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    Dispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraintSolver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraintSolver, &configuration};
    // By the proxies' ids.
    std::map<uint32_t, native::Obstacle> obstacles;
    std::map<uint32_t, native::Body> bodies;
    std::map<uint32_t, native::Hinge> hinges;
};

Solver::Solver(const LayerTable& layers) : state_(std::make_unique<State>(layers)) {}

Solver::~Solver() = default;

// The native objects refer to their proxies, so they are dropped while the proxies still exist and
// only their owners are null.
void Solver::ForgetDisabled() {
    State& state = *state_;
    state.Remove(state.hinges, [](const native::Hinge& hinge) { return !hinge.proxy().owner; });
    state.Remove(state.obstacles, [](const native::Obstacle& obstacle) { return !obstacle.firstCollider()->owner; });
    state.RemoveUnsolvedBodies();
}

void Solver::Step(float seconds, const Scene& scene, TouchLog<Touch3D>& touches) {
    State& state = *state_;
    // Kinds are worked out anew for each step, so a body may have become kinematic, or a collider
    // a trigger, since these were added.
    state.RemoveUnsolvedBodies();
    state.Remove(state.obstacles, [](const auto& obstacle) { return !IsObstacle(*obstacle.firstCollider()); });
    state.ReadBodies(scene);
    // Without a solved body nothing can collide here, and nobody is left to wake.
    if (state.bodies.empty()) return state.obstacles.clear();
    state.ReadHinges(scene, seconds);
    state.ReadObstacles(scene, seconds);
    // With 0 substeps, Bullet advances by exactly the given time in one go, without its own fixed
    // step.
    state.world.stepSimulation(seconds, 0);
    state.LogTouches(touches);

    for (const auto& proxy : scene.bodies) {
        native::Body* body = state.Find(proxy.get());
        if (!body) continue;
        body->Write();
        // The objects have moved, so their solids are taken again for the trigger tests and
        // flights that follow.
        for (ColliderProxy* collider : proxy->solids) collider->solid = Solid::Of(*collider->owner);
    }
}

// The point's velocity includes the spin: turning at 2 radians a second about y, a point 0.5 along
// x moves at -1 along z. The inverse mass counts the turning too, so a body gives way more readily
// off centre. The empty answer, with inverse mass 0, stands for something immovable.
Solver::Response Solver::ResponseAt(const BodyProxy* proxy, Vec3 point, Vec3 direction) const {
    native::Body* body = state_->Find(proxy);
    if (!body) return {};
    const Vec3 arm = point - FromBullet(body->rigid().getCenterOfMassPosition());
    return {proxy->owner->velocity() + glm::cross(proxy->owner->angularVelocity(), arm),
            body->rigid().computeImpulseDenominator(ToBullet(point), ToBullet(direction))};
}

void Solver::Push(const BodyProxy* proxy, Vec3 point, Vec3 impulse) const {
    native::Body* body = state_->Find(proxy);
    // A zero impulse ends here, since the calls below would wake a sleeping body.
    if (!body || impulse == Vec3(0)) return;
    const btVector3 arm = ToBullet(point) - body->rigid().getCenterOfMassPosition();
    // A push whose line runs through the centre of mass gives no spin.
    const Vec3 spin = FromBullet(body->rigid().getInvInertiaTensorWorld() * arm.cross(ToBullet(impulse)));
    proxy->owner->AddImpulse(impulse);
    proxy->owner->SetAngularVelocity(proxy->owner->angularVelocity() + spin);
}

// Asks Bullet for the signed distance between two shapes built for this call, with a second method
// to measure depth where they cut into each other. Shapes that just touch count as overlapping.
bool Solver::Overlap(const Solid& a, const Solid& b) {
    const auto shapeA = native::MakeShape(a.form);
    const auto shapeB = native::MakeShape(b.form);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(a.pose);
    input.m_transformB = ToBullet(b.pose);
    btPointCollector closest;
    btGjkPairDetector(shapeA.get(), shapeB.get(), &simplex, &depth).getClosestPoints(input, closest, nullptr);
    // No result means that the cores lie too deep in each other to find a way out.
    return !closest.m_hasResult || closest.m_distance <= 0;
}

}  // namespace corvenly
