/*
 * Keeps Box2D's bodies and fixtures in line with the game's components and hands the simulated
 * motion back. `ReadPose` comes first, since it settles `dynamic`, by which a collider chooses
 * between its body and a host of its own, and resets `thinnest`. The colliders' `Read` then lowers
 * `thinnest` and sets `reshaped`, from which `ReadMotion` derives the mass and the need for
 * sweeping. `Write` follows the simulation.
 */
#include "engine/physics2d/Proxies2D.h"

#include "engine/scene/Time.h"

namespace corvenly {

namespace {

/// A collider with a smaller half width is out of the world.
constexpr float kLeastHalfSize = 0.002f;
/// A loose collider that goes farther, or turns more radians, between two steps has been put there and pushes nothing.
constexpr float kLongestGlide = 1;
constexpr float kWidestTurn = 0.7f;

b2Vec2 ToBox(Vec2 v) {
    return {v.x, v.y};
}

Vec2 FromBox(b2Vec2 v) {
    return {v.x, v.y};
}

/// Radians about z.
float AngleOf(Quat rotation) {
    // Holds for a turn about z alone, where z and w are the sine and cosine of half the angle. The
    // result may lie anywhere within a full turn either way, so differences go through
    // `ShortestTurn`.
    return 2 * std::atan2(rotation.z, rotation.w);
}

float ShortestTurn(float radians) {
    // A difference of 350 degrees becomes -10.
    return std::remainder(radians, 2 * kPi);
}

Vec2 WorldCenter(const Collider2D& collider) {
    return collider.object().TransformPoint(Vec3(collider.offset, 0));
}

}  // namespace

BodyProxy2D::~BodyProxy2D() {
    // Box2D destroys the fixtures along with the body, and `Unfit` writes to its carrier, so the
    // colliders carried here must have let go before.
    if (native) native->GetWorld()->DestroyBody(native);
}

void BodyProxy2D::ReadPose(b2World& world) {
    track.BeginStep(*object);
    thinnest = b2_maxTranslation;
    dynamic = owner->simulated && !owner->isKinematic && HasExtent(*object);
    if (!native) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        native = world.CreateBody(&definition);
        // A new Box2D body is at rest; this makes `ReadMotion` pass on the velocity that the owner
        // already has.
        owner->pushed_ = true;
    }
    // Only a pose changed from outside is passed on. Setting it in every step would keep the body
    // from ever sleeping.
    if (dynamic && track.Displaced(*object)) {
        native->SetTransform(ToBox(object->position()), AngleOf(object->rotation()));
        native->SetAwake(true);
        track.Agree(*object);
    }
    if (dynamic != native->IsEnabled()) {
        native->SetEnabled(dynamic);
        native->SetAwake(true);
    }
}

void BodyProxy2D::ReadMotion(float seconds) {
    if (!dynamic) return;
    Rigidbody2D& body = *owner;
    // The exact comparison of masses works because `Weigh` stores the very value that `UsableMass`
    // returns.
    if (reshaped || native->GetMass() != UsableMass(body.mass) || native->IsFixedRotation() != body.freezeRotation)
        Weigh();
    if (native->GetGravityScale() != body.gravityScale) native->SetAwake(true);
    native->SetGravityScale(body.gravityScale);
    native->SetLinearDamping(body.drag);
    native->SetAngularDamping(body.angularDrag);
    native->SetSleepingAllowed(body.canSleep);

    // Taken out as it is read, so that a force acts for one step only.
    const Vec2 force = std::exchange(body.force_, Vec2(0));
    if (std::exchange(body.pushed_, false)) {
        native->SetLinearVelocity(ToBox(body.velocity_));
        native->SetAngularVelocity(body.freezeRotation ? 0 : body.angularVelocity_ * kDegToRad);
        native->ApplyForceToCenter(ToBox(force), true);
    }
    // Box2D sweeps every body against walls. Sweeping against other bodies is dear, and only a fast one needs it.
    const Vec2 travel = (body.velocity_ + force * (seconds / native->GetMass())) * seconds;
    // `thinnest` is already half a width: at 0.1, for a body 0.2 across, sweeping starts when the
    // step covers more than 0.05.
    native->SetBullet(glm::length(travel) > thinnest / 2);
}

void BodyProxy2D::Weigh() {
    reshaped = false;
    native->SetFixedRotation(owner->freezeRotation);
    // First lets Box2D derive centre and inertia from the fixtures at density 1, then scales the
    // inertia to the wanted mass. Fixtures of mass 4 and inertia 2 on a body of mass 10 give an
    // inertia of 5.
    native->ResetMassData();
    b2MassData data;
    native->GetMassData(&data);
    const float mass = UsableMass(owner->mass);
    data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
    data.mass = mass;
    native->SetMassData(&data);
    native->SetAwake(true);
}

void BodyProxy2D::Write() {
    if (!dynamic) return;
    const bool wasMoving = owner->velocity_ != Vec2(0) || owner->angularVelocity_ != 0;
    // A body that has just fallen asleep is written once more, so that its owner sees the velocity
    // drop to zero; after that it is skipped.
    if (!native->IsAwake() && !wasMoving) return;
    owner->velocity_ = FromBox(native->GetLinearVelocity());
    owner->angularVelocity_ = native->GetAngularVelocity() * kRadToDeg;
    const Vec3 position(FromBox(native->GetPosition()), object->position().z);
    track.Move(*object, {position, glm::angleAxis(native->GetAngle(), kForward)});
}

bool ColliderProxy2D::Fit::Like(const Fit& other) const {
    // Absorbs the rounding of poses taken through world space, which would otherwise rebuild
    // fixtures at rest. `fit_` stays as built while fits are alike, so a slow drift adds up and
    // does lead to a refit.
    constexpr float kTolerance = 0.002f;
    const Vec2 difference = glm::abs(halfSize - other.halfSize) + glm::abs(center - other.center);
    return carrier == other.carrier && trigger == other.trigger && friction == other.friction &&
           bounce == other.bounce && difference.x + difference.y + std::abs(angle - other.angle) < kTolerance;
}

ColliderProxy2D::Fit ColliderProxy2D::WantedFit() const {
    const Vec2 scale = object->worldScale();
    Fit fit{.halfSize = glm::abs(owner->size * scale) * 0.5f,
            .friction = owner->friction,
            .bounce = owner->bounce,
            .trigger = owner->isTrigger};
    // For a loose collider centre and angle stay 0, because its own Box2D body stands at the
    // collider's world pose.
    if (!body || !body->dynamic || fit.trigger) return fit;
    fit.carrier = body;
    if (body->object == object) {
        fit.center = owner->offset * scale;
    } else {
        const Pose frame = Pose::WorldOf(*body->object);
        fit.center = frame.ToLocal(Vec3(WorldCenter(*owner), frame.position.z));
        fit.angle = ShortestTurn(AngleOf(glm::conjugate(frame.rotation) * object->rotation()));
    }
    return fit;
}

void ColliderProxy2D::Read(b2World& world, float seconds) {
    const Fit fit = WantedFit();
    const float thickness = std::min(fit.halfSize.x, fit.halfSize.y);
    // An excluded collider loses its host, so the missing host alone brings about a refit once it
    // qualifies again.
    if (!(thickness > kLeastHalfSize) || (body && !body->owner->simulated)) return Unfit();
    if (!host_ || !fit.Like(fit_)) Refit(world, fit);
    if (fit.carrier)
        body->thinnest = std::min(body->thinnest, thickness);
    else if (!fit.trigger)
        Glide(seconds);
}

void ColliderProxy2D::Unfit() {
    if (!host_) return;
    // A carrier's body is shared, so only this collider's fixtures go and the rest is weighed
    // again. A loose host belongs to the collider and goes whole, fixtures included.
    if (fit_.carrier) {
        for (b2Fixture* fixture : fixtures_) host_->DestroyFixture(fixture);
        fit_.carrier->reshaped = true;
    } else {
        host_->GetWorld()->DestroyBody(host_);
    }
    fixtures_.clear();
    host_ = nullptr;
}

void ColliderProxy2D::Refit(b2World& world, const Fit& fit) {
    // Must come before `fit_` is replaced, since the old fit tells who owns the old host.
    Unfit();
    fit_ = fit;
    if (fit.carrier) {
        host_ = fit.carrier->native;
        fit.carrier->reshaped = true;
    } else {
        b2BodyDef definition;
        definition.type = b2_kinematicBody;
        host_ = world.CreateBody(&definition);
        Place();
    }

    // A capsule is a circle at each end of a box.
    const float radius = owner->rounded() ? std::min(fit.halfSize.x, fit.halfSize.y) : 0;
    // Half sizes (2, 1) give a capsule radius 1 and core (1, 0): circles 1 to either side of the
    // centre, and between them a box of half sizes (1, 1), less the skin. A plain box has radius 0
    // and gets no circles.
    const Vec2 core = fit.halfSize - radius;
    const bool isCircle = radius > 0 && core.x + core.y < b2_linearSlop;
    if (radius > 0) {
        const b2Vec2 toEnd = isCircle ? b2Vec2_zero : b2Mul(b2Rot(fit.angle), ToBox(core));
        b2CircleShape circle;
        circle.m_radius = radius;
        circle.m_p = ToBox(fit.center) + toEnd;
        AddFixture(circle);
        if (isCircle) return;
        circle.m_p = ToBox(fit.center) - toEnd;
        AddFixture(circle);
    }
    // Box2D wraps a polygon in a skin, which must not make it larger than asked.
    const Vec2 half = glm::max(fit.halfSize - Normalized(core) * radius - b2_polygonRadius, kLeastHalfSize);
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y, ToBox(fit.center), fit.angle);
    AddFixture(box);
}

void ColliderProxy2D::AddFixture(const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.density = 1;
    definition.friction = fit_.friction;
    definition.restitution = fit_.bounce;
    // Leads from a fixture back to this record in `Of`, so the record must keep its address while
    // the fixture exists.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // With an empty mask, Box2D's default filter makes no contacts for a trigger.
    if (fit_.trigger) definition.filter.maskBits = 0;
    fixtures_.push_back(host_->CreateFixture(&definition));
}

void ColliderProxy2D::Place() {
    host_->SetTransform(ToBox(WorldCenter(*owner)), AngleOf(object->rotation()));
}

void ColliderProxy2D::Glide(float seconds) {
    constexpr float kArrived = 1e-4f;
    // A loose solid is given a velocity towards its object instead of a new position, so that
    // Box2D lets it push what is in the way. After a jump it is placed at once and left at rest.
    Vec2 shift = WorldCenter(*owner) - FromBox(host_->GetPosition());
    float turn = ShortestTurn(AngleOf(object->rotation()) - host_->GetAngle());
    const bool jumped = glm::length(shift) > kLongestGlide || std::abs(turn) > kWidestTurn;
    if (jumped) {
        Place();
        host_->SetAwake(true);
    }
    if (jumped || glm::length(shift) < kArrived) shift = Vec2(0);
    if (jumped || std::abs(turn) < kArrived) turn = 0;
    // The way of a long frame is spread over its steps; made in one, it would kick the pieces away.
    const float duration = std::max(seconds, Time::unscaledDelta() * Time::scale());
    // For a shift of 0.1, a step of 0.02 and a frame of 0.05, the speed is 2 and not 5. The next
    // step measures the 0.06 that remain.
    host_->SetLinearVelocity(ToBox(shift / duration));
    host_->SetAngularVelocity(turn / duration);
}

}  // namespace corvenly
