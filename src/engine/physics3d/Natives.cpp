/*
 * Keeps Bullet's objects in line with the game's. Before a step, obstacles, bodies and hinges take
 * over what has changed; after it, bodies write their pose and velocity back, or fall asleep.
 * Objects enter the Bullet world by themselves and leave it in their destructors, so that world
 * must outlive them. A hinge refers to its bodies and must go before they do.
 */
#include "engine/physics3d/Natives.h"

namespace corvenly::native {

namespace {

// Gives flat boxes some thickness, and flat parts some weight in the centre of volume.
constexpr float kThinnest = 0.002f;
constexpr float kSleepSpeed = 0.08f;
constexpr float kSleepSpin = 0.1f;

/// Bullet multiplies the two frictions.
void SetSurface(btCollisionObject& object, const Collider& collider) {
    // The roots turn that product into the geometric mean: frictions 0.4 and 0.9 give 0.6.
    object.setFriction(std::sqrt(collider.friction));
    object.setRestitution(collider.bounce);
}

/// Equal but for the rounding that a trip through world space brings.
bool Alike(const Solid& a, const Solid& b) {
    constexpr float kTolerance = 0.002f;
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    return glm::distance(a.pose.position, b.pose.position) < kTolerance &&
           std::abs(glm::dot(a.pose.rotation, b.pose.rotation)) > 0.99999f &&
           glm::distance(a.form.halfSize, b.form.halfSize) + std::abs(a.form.radius - b.form.radius) < kTolerance;
}

Vec3 CenterOfVolume(const std::vector<Solid>& parts) {
    Vec3 moment{0};
    float total = 0;
    for (const Solid& part : parts) {
        // Each part weighs as much as the box around it, not its exact volume. The constant factor
        // of 8 is left out, as it cancels in the division.
        const Vec3 half = part.form.halfSize + part.form.radius + kThinnest;
        const float volume = half.x * half.y * half.z;
        moment += part.pose.position * volume;
        total += volume;
    }
    return total > 0 ? moment / total : moment;
}

}  // namespace

std::unique_ptr<btConvexShape> MakeShape(const Collider::Form& form) {
    const Vec3 half = form.halfSize;
    // Past this line at most one half size is expected to be above zero, as FormAt yields for
    // spheres and capsules. Bullet's capsule height runs between the centres of the caps: radius
    // 0.5 with half size 0.5 gives 1, and 2 from tip to tip.
    if (form.radius == 0) return std::make_unique<btBoxShape>(ToBullet(glm::max(half, kThinnest)));
    if (half.x > 0) return std::make_unique<btCapsuleShapeX>(form.radius, half.x * 2);
    if (half.y > 0) return std::make_unique<btCapsuleShape>(form.radius, half.y * 2);
    if (half.z > 0) return std::make_unique<btCapsuleShapeZ>(form.radius, half.z * 2);
    return std::make_unique<btSphereShape>(form.radius);
}

Obstacle::Obstacle(btDynamicsWorld& world, ColliderProxy& collider) : world_(world), collider_(collider) {
    // The pointer is stored as void and read back as Object, so it has to be converted to Object
    // first.
    object_.setUserPointer(static_cast<Object*>(this));
    object_.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    Reshape();
}

Obstacle::~Obstacle() {
    world_.removeCollisionObject(&object_);
}

void Obstacle::Reshape() {
    // A shape means that the object is already in the world. It is taken out while its old shape
    // is still alive, then added again with the new one.
    if (shape_) world_.removeCollisionObject(&object_);
    solid_ = collider_.solid;
    shape_ = MakeShape(solid_.form);
    object_.setCollisionShape(shape_.get());
    object_.setWorldTransform(ToBullet(solid_.pose));
    constexpr int kGroup = btBroadphaseProxy::StaticFilter;
    // The mask leaves out the obstacles' own group, so obstacles never pair with each other.
    world_.addCollisionObject(&object_, kGroup, ~kGroup);
}

void Obstacle::Follow() {
    const Solid& now = collider_.solid;
    const bool changed = now.pose != solid_.pose || now.form != solid_.form;
    // An active kinematic object wakes the bodies next to it.
    object_.forceActivationState(changed ? ACTIVE_TAG : ISLAND_SLEEPING);
    SetSurface(object_, *collider_.owner);
    if (now.form != solid_.form) return Reshape();
    solid_ = now;
    if (changed) object_.setWorldTransform(ToBullet(now.pose));
}

Body::Body(btDynamicsWorld& world, BodyProxy& proxy) : world_(world), proxy_(proxy) {
    rigid_.setUserPointer(static_cast<Object*>(this));
    rigid_.setSleepingThresholds(kSleepSpeed, kSleepSpin);
}

Body::~Body() {
    // Only Reshape adds the body, and it sets compound_ on the way, so a body that was never read
    // has nothing to remove.
    if (compound_) world_.removeRigidBody(&rigid_);
}

Solid Body::PartOf(const ColliderProxy& collider) const {
    const Collider& owner = *collider.owner;
    // A collider on the body's own object needs no trip through world space, which spares it the
    // rounding.
    if (collider.object == proxy_.object) return {{owner.center * proxy_.object->worldScale()}, collider.solid.form};
    const Pose frame = Pose::WorldOf(*proxy_.object);
    const Pose& pose = collider.solid.pose;
    return {{frame.ToLocal(pose.position), glm::conjugate(frame.rotation) * pose.rotation}, collider.solid.form};
}

bool Body::ShapeChanged() const {
    const auto same = [this](const Solid& part, const ColliderProxy* solid) { return Alike(part, PartOf(*solid)); };
    // Parts are compared in order, so a reordering of unlike solids also counts as a change. A
    // missing compound forces the first build.
    return !compound_ || mass_ != proxy_.owner->mass || !std::ranges::equal(parts_, proxy_.solids, same);
}

void Body::Reshape() {
    if (compound_) world_.removeRigidBody(&rigid_);
    parts_.clear();
    for (const ColliderProxy* solid : proxy_.solids) parts_.push_back(PartOf(*solid));
    centerOfMass_ = CenterOfVolume(parts_);
    // The compound refers to its children by raw pointer while shapes_ owns them, so the old
    // compound is replaced before they are freed.
    compound_ = std::make_unique<btCompoundShape>(false);
    shapes_.clear();
    reach_ = 0;
    for (const Solid& part : parts_) {
        // Bullet takes a body's origin as its centre of mass, so the parts are shifted to put that
        // centre at zero.
        const Pose pose{part.pose.position - centerOfMass_, part.pose.rotation};
        compound_->addChildShape(ToBullet(pose), shapes_.emplace_back(MakeShape(part.form)).get());
        // Grows into the radius of a sphere about the centre of mass that holds every part,
        // whatever the rotation.
        reach_ = std::max(reach_, glm::length(pose.position) + part.reach());
    }

    mass_ = proxy_.owner->mass;
    const float mass = UsableMass(mass_);
    btVector3 inertia(mass, mass, mass);
    // Without solids there is no extent to derive inertia from, so the mass itself stands in on
    // each axis.
    if (!parts_.empty()) compound_->calculateLocalInertia(mass, inertia);
    rigid_.setCollisionShape(compound_.get());
    rigid_.setMassProps(mass, inertia);
    world_.addRigidBody(&rigid_);
}

void Body::Read() {
    Rigidbody& owner = *proxy_.owner;
    // Noted before Reshape creates the compound. The first placement does not wake the owner, so a
    // body put to sleep before its first step stays asleep.
    const bool placed = compound_ != nullptr;
    const bool reshaped = ShapeChanged();
    if (reshaped) Reshape();
    // A reshape may move the centre of mass, so the Bullet transform must be set again even if the
    // object has not moved.
    if (reshaped || proxy_.track.Displaced(*proxy_.object)) {
        const Pose pose = Pose::WorldOf(*proxy_.object);
        rigid_.setCenterOfMassTransform(ToBullet(Pose{pose.ToWorld(centerOfMass_), pose.rotation}));
        world_.updateSingleAabb(&rigid_);
        proxy_.track.Agree(*proxy_.object);
        rigid_.activate();
        if (placed) owner.WakeUp();
    }
    if (const ColliderProxy* first = firstCollider()) SetSurface(rigid_, *first->owner);
    rigid_.setLinearVelocity(ToBullet(owner.velocity()));
    rigid_.setAngularVelocity(ToBullet(owner.angularVelocity()));
    // Here the owner decides about sleep and Bullet follows; in Write it is the other way round.
    if (owner.sleeping())
        rigid_.forceActivationState(ISLAND_SLEEPING);
    else if (!rigid_.isActive())
        rigid_.activate();
}

void Body::Write() {
    Rigidbody& owner = *proxy_.owner;
    if (!rigid_.isActive()) return owner.Sleep();
    owner.SetVelocity(FromBullet(rigid_.getLinearVelocity()));
    owner.SetAngularVelocity(FromBullet(rigid_.getAngularVelocity()));
    const btQuaternion q = rigid_.getOrientation();
    // Quat takes w first, unlike Bullet.
    const Quat rotation(q.w(), q.x(), q.y(), q.z());
    const Vec3 center = FromBullet(rigid_.getCenterOfMassPosition());
    // Undoes the shift to the centre of mass: with that centre at (0, 1, 0), no rotation and the
    // body at (0, 5, 0), the object goes to (0, 4, 0).
    proxy_.track.Move(*proxy_.object, {center - rotation * centerOfMass_, rotation});
}

bool Body::Reaches(const Solid& solid, float seconds, float margin) const {
    const Vec3 center = FromBullet(rigid_.getCenterOfMassPosition());
    return !parts_.empty() && solid.Near(center, proxy_.owner->velocity() * seconds, reach_ + margin);
}

ColliderProxy* Body::ColliderAt(Vec3 point) const {
    // Needs at least one solid, as the minimum of an empty range is undefined.
    return std::ranges::min(proxy_.solids, {},
                            [&](const ColliderProxy* part) { return part->solid.DistanceTo(point); });
}

Hinge::Hinge(btDynamicsWorld& world, const HingeProxy& proxy, Body& body, Body* other)
    : world_(world),
      proxy_(proxy),
      body_(body),
      other_(other),
      connected_(proxy.owner->connectedBody),
      hadConnected_(connected_),
      held_(OwnFrame()),
      lastFarFrame_(held_),
      constraint_(body.rigid(), other ? other->rigid() : post_, btTransform::getIdentity(),
                  btTransform::getIdentity()) {
    if (connected_) {
        const GameObject& object = connected_->object();
        // held_ changes from world to local space here, after lastFarFrame_ has taken its world
        // value.
        held_ = {object.InverseTransformPoint(held_.position), glm::conjugate(object.rotation()) * held_.rotation};
    }
    world_.addConstraint(&constraint_);
    world_.refreshBroadphaseProxy(&body.rigid());  // drops the contacts it had with the other end
}

Hinge::~Hinge() {
    world_.removeConstraint(&constraint_);
}

bool Hinge::Joins(const Body* body, const Body* other) const {
    // hadConnected_ tells a hinge fixed to the world from one whose connected body has become
    // null. The latter's held_ is in local space and would be wrong as a world pose.
    return body == &body_ && other == other_ && connected_ == proxy_.owner->connectedBody &&
           hadConnected_ == bool(connected_);
}

Pose Hinge::OwnFrame() const {
    const HingeJoint& joint = *proxy_.owner;
    const Vec3 axis = Normalized(joint.axis);
    // The up vector must not run along the axis, so a nearly vertical axis such as (0, 1, 0) uses
    // kRight.
    const Quat turn = LookRotation(axis, std::abs(axis.y) > 0.9f ? kRight : kUp);
    return {proxy_.object->TransformPoint(joint.anchor), proxy_.object->rotation() * turn};
}

Pose Hinge::FarFrame() const {
    if (!connected_) return held_;
    const GameObject& object = connected_->object();
    return {object.TransformPoint(held_.position), object.rotation() * held_.rotation};
}

void Hinge::Follow(float seconds) {
    const auto seenFrom = [](Body& body, const Pose& frame) {
        return body.rigid().getCenterOfMassTransform().inverseTimes(ToBullet(frame));
    };
    const Pose frame = FarFrame();
    if (!other_) MovePost(frame, seconds);
    // Bullet wants each frame relative to the centre of mass, which a reshape can move, so both
    // are worked out anew. The post stands at the pivot itself, hence the identity.
    constraint_.setFrames(seenFrom(body_, OwnFrame()), other_ ? seenFrom(*other_, frame) : btTransform::getIdentity());
    if (proxy_.connected) body_.hungFrom.push_back(proxy_.connected);
}

// A body below the connected object has been carried along already. Any other must be pulled there during the step.
void Hinge::MovePost(const Pose& frame, float seconds) {
    const bool carried = connected_ && proxy_.object->IsUnder(connected_->object());
    const Vec3 start = carried ? frame.position : lastFarFrame_.position;
    post_.setWorldTransform(ToBullet(Pose{start, frame.rotation}));
    // The velocity covers the far end's move within the step: 0.1 units in 0.02 seconds gives 5
    // units a second. For a carried body start equals the target, so it is zero.
    post_.setLinearVelocity(ToBullet((frame.position - start) / seconds));
    if (frame != lastFarFrame_) body_.rigid().activate();
    lastFarFrame_ = frame;
}

}  // namespace corvenly::native
