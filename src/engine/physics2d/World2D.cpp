/*
 * Runs one 2D step: disabled proxies are dropped, poses and motion are read into Box2D, the world
 * is stepped, results are written back, and the touches gathered on the way are announced last.
 * Touches come from two sources, Box2D's own contacts and overlap queries made here for the
 * watchers. With no body left, a step only purges and closes the touch log.
 */
#include "engine/physics2d/World2D.h"

namespace corvenly {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

using Touch2D = Touch<ColliderProxy2D>;

template <class Visit>
void ForEachOverlap(const b2World& world, b2Fixture& fixture, Visit visit) {
    // The tree query yields candidates by bounding box, and the exact shape test then filters
    // them. The fixture itself is among the results, so the visitor has to drop it.
    struct Query final : b2QueryCallback {
        Query(b2Fixture& own, Visit& visit) : own(own), visit(visit) {}
        bool ReportFixture(b2Fixture* other) override {
            if (b2TestOverlap(own.GetShape(), 0, other->GetShape(), 0, own.GetBody()->GetTransform(),
                              other->GetBody()->GetTransform()))
                visit(ColliderProxy2D::Of(*other));
            // Returning false would end the query at the first candidate.
            return true;
        }
        b2Fixture& own;
        Visit& visit;
    } query(fixture, visit);
    world.QueryAABB(&query, fixture.GetAABB(0));
}

void Announce(const Touch2D& touch, TouchPhase phase) {
    if (touch.trigger) {
        // Indexed by phase, so the order must match the values of TouchPhase.
        constexpr std::array kNotices{&Component::OnTrigger2D, &Component::OnTriggerStay2D,
                                      &Component::OnTriggerExit2D};
        const auto notice = kNotices[size_t(phase)];
        TellBoth(*touch.a, *touch.b, [=](Component& to, Collider2D&, Collider2D& other) { (to.*notice)(other); });
    } else if (phase != TouchPhase::End) {
        const auto notice = phase == TouchPhase::Begin ? &Component::OnContact2D : &Component::OnContactStay2D;
        TellBoth(*touch.a, *touch.b, [=](Component& to, Collider2D& own, Collider2D& other) {
            (to.*notice)({other, own});
        });
    }
}

}  // namespace

World2D::World2D() {
    world_.SetContactListener(this);
}

World2D::~World2D() {
    // Both lists are inherited and would otherwise outlive world_, a member of this class.
    // Clearing them here lets the proxies go while the Box2D world still exists.
    colliders_.clear();
    bodies_.clear();
}

void World2D::PhysicsStep(float seconds) {
    Purge();
    if (!bodies_.empty()) Simulate(seconds);
    touches_.Close(Announce);
}

void World2D::Purge() {
    // Touches refer to collider proxies, so they are dropped before those proxies are erased.
    touches_.ForgetDisabled();
    EraseDisabled(colliders_);
    for (const auto& collider : colliders_) {
        // A collider can outlive its body. It is detached before the body's proxy is erased, or
        // its pointer would dangle.
        if (!collider->body || collider->body->owner) continue;
        collider->Unfit();
        collider->body = nullptr;
    }
    EraseDisabled(bodies_);
}

void World2D::Simulate(float seconds) {
    SortParentsFirst();
    for (const auto& body : bodies_) body->ReadPose(world_);
    watchers_.clear();
    for (const auto& collider : colliders_) {
        FindBody(*collider);
        collider->Read(world_, seconds);
        if (collider->watches()) watchers_.push_back(collider.get());
    }
    for (const auto& body : bodies_) body->ReadMotion(seconds);

    world_.Step(seconds, kVelocityIterations, kPositionIterations);

    for (const auto& body : bodies_) body->Write();
    // Box2D reports a contact only when it begins, so lasting ones are logged again from the list
    // after each step.
    for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext())
        if (contact->IsTouching()) BeginContact(contact);
    // All triggers are placed before the first query, since one trigger's query may find another.
    for (ColliderProxy2D* watcher : watchers_)
        if (watcher->owner->isTrigger) watcher->Place();
    for (ColliderProxy2D* watcher : watchers_) Watch(*watcher);
}

// Box2D calls this too, which catches a fast piece that meets something and leaves it within one step.
void World2D::BeginContact(b2Contact* contact) {
    touches_.Add({ColliderProxy2D::Of(*contact->GetFixtureA()), ColliderProxy2D::Of(*contact->GetFixtureB()), false});
}

void World2D::Watch(ColliderProxy2D& watcher) {
    const auto log = [&](ColliderProxy2D& other) {
        // This drops the watcher itself and its siblings. Two colliders without a body compare
        // equal too, both being null, so they never touch.
        if (other.body == watcher.body) return;
        if (watcher.owner->isTrigger) return touches_.Add({watcher, other, true});
        if (other.owner->isTrigger || other.movesWithBody()) return;
        // A kinematic body meets a wall once, however many of its colliders do.
        Touch2D touch(watcher, other, false);
        touch.Identify(watcher.body->id, other.body ? other.body->id : other.id);
        touches_.Add(touch);
    };
    for (b2Fixture* fixture : watcher.fixtures()) ForEachOverlap(world_, *fixture, log);
}

}  // namespace corvenly
