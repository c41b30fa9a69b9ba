/*
 * Flies projectiles by sweeping a sphere along their path instead of leaving them to the solver.
 * Each pass finds the first hit, moves there, exchanges impulses, sends the notice and flies on
 * with the time left. The body's touching list lasts between steps, so a continuing touch is
 * announced once. Notices run game code in mid-flight, so owners are checked again after them.
 */
#include "engine/physics3d/Projectile.h"

#include "engine/physics3d/Solver.h"

namespace corvenly {

namespace {

constexpr int kMostHitsInStep = 6;
constexpr float kSkin = 0.001f;   ///< left between a projectile and what it hit
// Larger than kSkin, so a projectile resting at the skin's distance still counts as touching.
constexpr float kParted = 0.02f;  ///< the gap at which a touch has ended
/// Faster than this, even a projectile without bounce rebounds a little, so that it never sticks to a board.
constexpr float kReboundSpeed = 2;
constexpr float kLeastRebound = 0.3f;

struct Hit {
    ColliderProxy* other;
    float share;  ///< of the path
    Vec3 point;
    Vec3 normal;
};

class Flight {
public:
    // The caller must make sure that the first solid exists and has an owner. Only that solid is
    // swept.
    Flight(BodyProxy& body, const ColliderProxies& colliders, const LayerTable& layers, const Solver& solver)
        : body_(body), nose_(*body.solids.front()), colliders_(colliders), layers_(layers), solver_(solver) {}

    void Run(float seconds) {
        for (int hits = 0; hits < kMostHitsInStep; ++hits) {
            const Vec3 start = Solid::Of(*nose_.owner).pose.position;
            const Vec3 path = body_.owner->velocity() * seconds;
            // The obstacles' own movement is counted in the first pass only; later passes take
            // them where they now stand.
            const std::optional<Hit> hit = FirstHit(start, path, hits == 0);
            const bool stopped = hit && !Passes(*hit->other);
            // A solid hit leaves the centre one radius plus the skin off the surface. A trigger
            // only splits the path at its share.
            Advance(stopped ? hit->point + hit->normal * (radius() + kSkin) - start : path * (hit ? hit->share : 1));
            if (!hit) break;
            // Leaves before ForgetParted, which needs the nose's owner.
            if (!Meet(*hit)) return;
            // A hit at share 0.25 of 0.02 seconds leaves 0.015 seconds to fly.
            seconds *= 1 - hit->share;
        }
        ForgetParted();
    }

private:
    float radius() const { return nose_.solid.thickness(); }
    bool Touching(const ColliderProxy& other) const { return std::ranges::count(body_.touching, &other); }
    // An obstacle that a notice has removed counts as passable, so it gives no rebound.
    static bool Passes(const ColliderProxy& other) { return !other.owner || other.owner->isTrigger; }

    bool CanMeet(const ColliderProxy& other) const {
        if (!other.owner || !other.lastStep) return false;  // gone, or made by a notice of this step
        if (other.body && other.body->kind == BodyProxy::kProjectile) return false;
        // A trigger already touched is skipped, or each pass would hit it again at once. A touched
        // solid must go on blocking.
        return layers_.Meet(nose_, other) && !(Passes(other) && Touching(other));
    }

    std::optional<Hit> FirstHit(Vec3 start, Vec3 path, bool fromStepStart) const {
        std::optional<Hit> first;
        for (const auto& other : colliders_) {
            if (!CanMeet(*other)) continue;
            const Solid solid = Solid::Of(*other->owner);
            const Pose& before = fromStepStart ? other->before : solid.pose;
            const float moved = glm::distance(before.position, solid.pose.position);
            if (!solid.Near(start, path, radius() + moved) || solid.vanished()) continue;

            const Vec3 from = before.ToLocal(start);
            // The start is seen from the obstacle's old pose and the end from its new one, which
            // adds its movement to the path. With a projectile resting at x 0 and a wall that came
            // from 3 to 2, the local path runs from -3 to -2.
            const Vec3 localPath = solid.pose.ToLocal(start + path) - from;
            const std::optional<float> share = solid.Sweep(from, localPath, radius());
            if (!share || (first && first->share <= *share)) continue;
            const Vec3 center = from + localPath * *share;
            const Gap gap = solid.LocalGap(center);
            first = Hit{other.get(), *share, solid.pose.ToWorld(center - gap.normal * gap.distance),
                        solid.pose.rotation * gap.normal};
        }
        return first;
    }

    void Advance(Vec3 offset) {
        GameObject& object = *body_.object;
        body_.track.Move(object, {object.position() + offset, object.rotation()});
    }

    /// The blow lands before the notice, which may end the projectile; the rebound comes after it, since the notice
    /// may also take the obstacle away. False when game code has taken over the flight.
    bool Meet(const Hit& hit) {
        ColliderProxy& other = *hit.other;
        const Vec3 incoming = body_.owner->velocity();
        const Vec3 impulse = Passes(other) ? Vec3(0) : Impulse(hit);
        solver_.Push(other.body, hit.point, -impulse);
        if (!Touching(other)) {
            body_.touching.push_back(&other);
            Touch3D{{nose_, other, Passes(other)}, hit.point, hit.normal}.Announce();
        }
        // The notice may have disabled the body or its collider, or moved the object.
        if (!body_.owner || !nose_.owner || body_.track.Displaced(*body_.object)) return false;
        // A velocity changed by the push or the notice is kept and gets no rebound on top.
        if (!Passes(other) && body_.owner->velocity() == incoming) body_.owner->AddImpulse(impulse);
        return true;
    }

    /// What the obstacle gives the projectile.
    Vec3 Impulse(const Hit& hit) const {
        const Collider& own = *nose_.owner;
        const Collider& other = *hit.other->owner;
        const Solver::Response response = solver_.ResponseAt(hit.other->body, hit.point, hit.normal);
        const Vec3 velocity = body_.owner->velocity() - response.velocity;
        const float approach = -glm::dot(velocity, hit.normal);
        // Already parting or sliding along the surface, so a second hit gives no further push.
        if (approach <= 0) return Vec3(0);

        const float bounce = approach > kReboundSpeed ? std::max({own.bounce, other.bounce, kLeastRebound}) : 0;
        const Vec3 slide = velocity + hit.normal * approach;
        // Friction can at most stop the slide. With both frictions 0.6, an approach of 10 and a
        // slide of 4, the limit is 6, so the braking is 4.
        const float braking = std::min(glm::length(slide), std::sqrt(own.friction * other.friction) * approach);
        const Vec3 change = hit.normal * (approach * (1 + bounce)) - Normalized(slide) * braking;
        // Turns the wanted change of relative velocity into an impulse. A change of 13 for mass 2
        // against an inverse mass of 0 takes 13 / 0.5 = 26.
        return change / (1 / UsableMass(body_.owner->mass) + response.inverseMass);
    }

    void ForgetParted() {
        const Vec3 center = Solid::Of(*nose_.owner).pose.position;
        std::erase_if(body_.touching, [&](const ColliderProxy* other) {
            // The owner is tested first, as a disabled collider has no shape left to measure.
            return !other->owner || Solid::Of(*other->owner).DistanceTo(center) > radius() + kParted;
        });
    }

    BodyProxy& body_;
    ColliderProxy& nose_;
    const ColliderProxies& colliders_;
    const LayerTable& layers_;
    const Solver& solver_;
};

}  // namespace

void Fly(BodyProxy& body, float seconds, const ColliderProxies& colliders, const LayerTable& layers,
         const Solver& solver) {
    if (!body.owner || body.owner->sleeping()) return;
    if (!body.solids.empty() && body.solids.front()->owner) return Flight(body, colliders, layers, solver).Run(seconds);
    GameObject& object = *body.object;
    // Without a live solid the body flies straight on and meets nothing.
    body.track.Move(object, {object.position() + body.owner->velocity() * seconds, object.rotation()});
}

}  // namespace corvenly
