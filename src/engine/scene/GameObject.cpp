/*
 * Keeps the scene tree and works out poses lazily. Setters store local values and mark the object
 * and its descendants stale; the next read of a world value rebuilds the matrix, rotation and
 * scale from the root down. Changes of activity, parent and components are passed on to the
 * current World, which also holds the list of roots and takes the requests for destruction. The
 * searches at the end walk that list and skip inactive branches.
 */
#include "engine/scene/GameObject.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/TypeName.h"
#include "engine/scene/World.h"

namespace corvenly {
namespace {

/// Divides each axis, or gives `fallback`'s where the divisor is 0.
Vec3 Divided(Vec3 value, Vec3 divisor, Vec3 fallback) {
    // `fallback` is a copy that doubles as the result: (6, 6, 6) by (2, 0, 3) with fallback (1, 1,
    // 1) gives (3, 1, 2).
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(divisor[axis]) > 1e-12f) fallback[axis] = value[axis] / divisor[axis];
    return fallback;
}

/// Visits the active objects in hierarchy order until `visit` returns one.
template <class Visit>
GameObject* SearchActive(const std::vector<GameObject*>& objects, const Visit& visit) {
    for (GameObject* object : objects) {
        // Skips the whole branch, not just this object.
        if (!object->activeInHierarchy()) continue;
        if (GameObject* found = visit(*object)) return found;
        if (GameObject* found = SearchActive(object->children(), visit)) return found;
    }
    return nullptr;
}

}  // namespace

int LayerByName(std::string_view name) {
    // Kept for the whole process, so that a mask may be a constant.
    static std::vector<std::string> names{"Default"};
    const auto index = int(std::ranges::find(names, name) - names.begin());
    // A new name gets the index just past the end. With 32 names stored that is 32, too far for a
    // 32-bit mask, so it throws before the list grows; known names still resolve.
    if (index >= 32) throw std::length_error(fmt::format("no layer is left for {}", name));
    if (index == int(names.size())) names.emplace_back(name);
    return index;
}

LayerMask MaskOf(std::initializer_list<std::string_view> layerNames) {
    LayerMask mask = 0;
    // A name not seen before takes up a layer here too. "Default" is layer 0 and adds 1; an empty
    // list gives mask 0.
    for (std::string_view name : layerNames) mask |= 1u << LayerByName(name);
    return mask;
}

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    ++World::Current().liveObjects;
}

GameObject::~GameObject() {
    // The list is emptied first, so nothing that runs during the deletes can reach a half-deleted
    // child through it. The parent's own list is not touched here.
    for (GameObject* child : std::exchange(children_, {})) delete child;
    while (!components_.empty()) {
        // Last added goes first. Each component leaves the list before its destructor runs at the
        // end of this block.
        const std::unique_ptr<Component> freed = std::move(components_.back());
        components_.pop_back();
    }
    --World::Current().liveObjects;
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    World& world = World::Current();
    GameObject& object = world.CreateHeld(std::move(name), parent);
    world.Release(object);
    return object;
}

void GameObject::SetLayer(std::string_view layerName, bool withDescendants) {
    layer_ = LayerByName(layerName);
    if (withDescendants)
        for (GameObject* child : children_) child->SetLayer(layerName, true);
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void GameObject::SetActive(bool active) {
    // Setting the value it already has does not reach the World.
    if (std::exchange(activeSelf_, active) != active) World::Current().RefreshActivity(*this);
}

GameObject& GameObject::child(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range(fmt::format("{} has no child {}", path(), index));
    return *children_[index];
}

GameObject& GameObject::AddChild(std::string name, Vec3 localPosition) {
    GameObject& child = Create(std::move(name), this);
    child.layer_ = layer_;
    child.localPosition_ = localPosition;
    return child;
}

std::vector<GameObject*>& GameObject::siblings() const {
    return parent_ ? parent_->children_ : World::Current().roots;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // Checked before anything changes. `IsUnder` counts the object itself, so that is refused too;
    // a loop in the tree would make `path` and the pose recursion endless.
    if (parent && parent->IsUnder(*this)) throw std::logic_error(path() + " cannot be put under itself");
    // The world pose has to be read while the old parent is still in place.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();

    // `siblings()` follows `parent_`: here it is the old list, and after the exchange below the
    // new one.
    std::erase(siblings(), this);
    GameObject* oldParent = std::exchange(parent_, parent);
    siblings().push_back(this);
    InvalidatePose();
    if (keepWorldPose) {
        SetPosition(oldPosition);
        SetRotation(oldRotation);
        // An old scale of 6 under a parent scaled by 2 becomes 3. An axis on which the parent's
        // scale is 0 keeps its local scale.
        SetLocalScale(parent ? Divided(oldScale, parent->worldScale(), localScale_) : oldScale);
    }
    World::Current().NotifyParentChanged(*this, oldParent, keepWorldPose);
    // The new parent may differ in activity, so this comes once the tree and the pose are settled.
    World::Current().RefreshActivity(*this);
}

bool GameObject::IsUnder(const GameObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

int GameObject::siblingIndex() const {
    return int(std::ranges::find(siblings(), this) - siblings().begin());
}

void GameObject::SetSiblingIndex(int index) {
    std::vector<GameObject*>& all = siblings();
    std::erase(all, this);
    // The index counts the list without this object: moving A to 1 in A, B, C gives B, A, C. The
    // clamp also turns the full size, passed by `SetAsLastSibling`, into the last place.
    all.insert(all.begin() + std::clamp(index, 0, int(all.size())), this);
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(int(siblings().size()));
}

GameObject* GameObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (GameObject* child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        // With several children of the same name, one that lacks the rest of the path does not end
        // the search; the next is tried.
        if (GameObject* found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

GameObject& GameObject::At(std::string_view childPath) const {
    GameObject* found = Find(childPath);
    if (!found) throw std::out_of_range(fmt::format("{} has no child {}", path(), childPath));
    return *found;
}

void GameObject::Attach(Component* component) {
    component->object_ = this;
    // Owned and listed before `OnAttach`, which can therefore look up its object and siblings.
    components_.emplace_back(component);
    component->OnAttach();
    if (activeInHierarchy_) World::Current().Sync(*component);
}

void GameObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", path(), TypeName(type)));
}

void GameObject::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    InvalidatePose();
}

void GameObject::SetLocalRotation(Quat rotation) {
    // Most rotations that come here are of unit length already.
    localRotation_ = std::abs(glm::dot(rotation, rotation) - 1) < 1e-6f ? rotation : Normalized(rotation);
    InvalidatePose();
}

void GameObject::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    InvalidatePose();
}

void GameObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void GameObject::SetRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse. Under a parent turned by 90 degrees, a
    // world turn of 120 about the same axis is stored as 30.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * Normalized(rotation) : rotation);
}

void GameObject::RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees) {
    // Swings the offset from the point, then turns the object by the same angle. Half a turn about
    // (0, 1, 0) through (1, 0, 0) takes (3, 0, 0) to (-1, 0, 0).
    SetPosition(worldPoint + AngleAxis(degrees, worldAxis) * (position() - worldPoint));
    RotateWorld(worldAxis, degrees);
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    // Undoes move, turn and scale in that order, the reverse of how they are applied. With
    // position (1, 0, 0), no turn and scale 2, the point (5, 0, 0) becomes (2, 0, 0).
    return Divided(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_, Vec3(0));
}

void GameObject::InvalidatePose() {
    // The children of a stale object are stale already.
    if (std::exchange(poseDirty_, true)) return;
    for (GameObject* child : children_) child->InvalidatePose();
}

void GameObject::RefreshPose() const {
    glm::mat3 axes = glm::mat3_cast(localRotation_);
    for (int axis = 0; axis < 3; ++axis) axes[axis] *= localScale_[axis];
    if (parent_) {
        // This call refreshes the parent first, so its cached fields can be read directly below,
        // and a fresh object never has a stale parent. `InvalidatePose` relies on that when it
        // stops early.
        const Mat4& above = parent_->localToWorld();
        const auto turned = [&](Vec3 v) { return above[0] * v.x + above[1] * v.y + above[2] * v.z; };
        // `turned` leaves out the parent's translation, which belongs to the position alone and is
        // added there once.
        localToWorld_ = {turned(axes[0]), turned(axes[1]), turned(axes[2]), turned(localPosition_) + above[3]};
        rotation_ = parent_->rotation_ * localRotation_;
        worldScale_ = parent_->worldScale_ * localScale_;
    } else {
        localToWorld_ = Mat4(axes);
        localToWorld_[3] = Vec4(localPosition_, 1);
        rotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    poseDirty_ = false;
    // Counts rebuilds, not setter calls: several moves between two reads raise it by one.
    ++poseStamp_;
}

void Destroy(GameObject& object, float delay) {
    World::Current().Doom(object, delay);
}

void Destroy(Component& component) {
    World::Current().Doom(component);
}

const std::vector<GameObject*>& SceneRoots() {
    return World::Current().roots;
}

GameObject* FindObject(std::string_view nameOrPath) {
    const size_t slash = nameOrPath.find('/');
    return SearchActive(SceneRoots(), [&](GameObject& object) -> GameObject* {
        if (object.name() != nameOrPath.substr(0, slash)) return nullptr;
        GameObject* found = slash == nameOrPath.npos ? &object : object.Find(nameOrPath.substr(slash + 1));
        // An inactive match returns null, so the search goes on to later objects of the same first
        // name.
        return found && found->activeInHierarchy() ? found : nullptr;
    });
}

GameObject* FindObjectWithTag(std::string_view tag) {
    return SearchActive(SceneRoots(), [&](GameObject& object) { return object.tag() == tag ? &object : nullptr; });
}

std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    SearchActive(SceneRoots(), [&](GameObject& object) -> GameObject* {
        if (object.tag() == tag) found.push_back(&object);
        // Never reporting a match keeps the walk going through all active objects.
        return nullptr;
    });
    return found;
}

}  // namespace corvenly
