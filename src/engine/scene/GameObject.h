#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Template.h"

namespace corvenly {

/// Layers are numbers 0..31 that get their names on first use; "Default" is 0.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
int LayerByName(std::string_view name);
LayerMask MaskOf(std::initializer_list<std::string_view> layerNames);

/// A node of the scene: a name, a transform, children and components. Store it as `Ref<GameObject>`.
class GameObject final : public Tracked {
public:
    /// A new empty active object, at the scene root unless a parent is given.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// Empty unless set.
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    /// A child made by `AddChild` starts on its parent's layer.
    void SetLayer(std::string_view layerName, bool withDescendants = false);
    /// The names from the root down, joined by "/".
    std::string path() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// Keeps a root object and its tree through scene loads.
    void SurviveLoads() { survivesLoads_ = true; }

    // Hierarchy

    GameObject* parent() const { return parent_; }
    /// Copy the list before a loop that adds, moves or reorders children.
    const std::vector<GameObject*>& children() const { return children_; }
    int childCount() const { return int(children_.size()); }
    /// Throws when there is no such child.
    GameObject& child(int index) const;
    GameObject& AddChild(std::string name, Vec3 localPosition = {});
    /// Builds a template in place, under the template's own name.
    GameObject& AddChild(const Template& source);
    /// Null moves the object to the scene root. It becomes the last child of a new parent.
    void SetParent(GameObject* parent, bool keepWorldPose = true);
    /// True also for the object itself.
    bool IsUnder(const GameObject& ancestor) const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// The child of that name, or the descendant at a path with "/", active or not; null when there is none.
    GameObject* Find(std::string_view path) const;
    /// `Find` that throws when there is none.
    GameObject& At(std::string_view path) const;

    // Components

    /// On an active object the component is created and enabled before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }
    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    /// `Get` that throws when there is none.
    template <class T>
    T& Need() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// On this object or its nearest ancestor that has one, active or not.
    template <class T>
    T* GetInParent() const {
        for (const GameObject* at = this; at; at = at->parent_)
            if (T* found = at->Get<T>()) return found;
        return nullptr;
    }
    /// On this object or below it, depth first. Descendants that are switched off count only when asked for.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (T* found = Get<T>()) return found;
        for (const GameObject* child : children_)
            if (includeInactive || child->activeSelf_)
                if (T* found = child->GetInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Collect(found, includeInactive);
        return found;
    }
    /// In the order they were added. A notice may add more, so loop by index when calling game code.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Transform

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEulerAngles() const { return EulerAngles(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 position() const { return Vec3(localToWorld()[3]); }
    Quat rotation() const { return Refreshed().rotation_; }
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    /// The product of the scales from the root down.
    Vec3 worldScale() const { return Refreshed().worldScale_; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    /// Moves along the object's own axes, by world units.
    void Translate(Vec3 offset) { TranslateWorld(rotation() * offset); }
    void TranslateWorld(Vec3 offset) { SetPosition(position() + offset); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 eulerDegrees) { SetLocalRotation(localRotation_ * Euler(eulerDegrees)); }
    void Rotate(Vec3 axis, float degrees) { SetLocalRotation(localRotation_ * AngleAxis(degrees, axis)); }
    void RotateWorld(Vec3 axis, float degrees) { SetRotation(AngleAxis(degrees, axis) * rotation()); }
    void RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees);
    void LookAt(Vec3 worldPoint, Vec3 up = kUp) { SetRotation(LookRotation(worldPoint - position(), up)); }

    const Mat4& localToWorld() const { return Refreshed().localToWorld_; }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1)); }
    /// An axis whose scale is 0 reads as 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Changes whenever the world pose may have; lets a system skip objects that stand still.
    uint32_t poseStamp() const { return Refreshed().poseStamp_; }

private:
    friend class World;

    explicit GameObject(std::string name);
    void Attach(Component* component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::vector<GameObject*>& siblings() const;
    void InvalidatePose();
    void RefreshPose() const;
    const GameObject& Refreshed() const {
        if (poseDirty_) RefreshPose();
        return *this;
    }

    template <class T>
    void Collect(std::vector<T*>& found, bool includeInactive) const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        for (const GameObject* child : children_)
            if (includeInactive || child->activeSelf_) child->Collect(found, includeInactive);
    }

    Quat localRotation_ = kNoRotation;
    Vec3 localPosition_{0};
    Vec3 localScale_{1};
    mutable bool poseDirty_ = true;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool held_ = false;  ///< being built or destroyed: inactive whatever its flag says
    bool survivesLoads_ = false;
    int layer_ = 0;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;

    mutable uint32_t poseStamp_ = 0;
    mutable Quat rotation_;
    mutable Vec3 worldScale_;
    mutable Mat4 localToWorld_;

    std::string name_;
    std::string tag_;
    Template origin_;
};

/// Destruction waits for the end of the frame (after `delay` scaled seconds); until then the object is as it was.
void Destroy(GameObject& object, float delay = 0);
void Destroy(Component& component);
/// Does nothing for a dead reference.
inline void Destroy(const Ref<GameObject>& object, float delay = 0) {
    if (object) Destroy(*object, delay);
}

const std::vector<GameObject*>& SceneRoots();
/// The first active object of that name, or at that path below an object of the path's first name; else null.
GameObject* FindObject(std::string_view nameOrPath);
GameObject* FindObjectWithTag(std::string_view tag);
std::vector<GameObject*> FindObjectsWithTag(std::string_view tag);

/// Every `T` on an active object, in hierarchy order. Walks the whole scene.
template <class T>
std::vector<T*> FindComponents() {
    std::vector<T*> found;
    for (const GameObject* root : SceneRoots())
        if (root->activeInHierarchy())
            for (T* component : root->GetAllInChildren<T>()) found.push_back(component);
    return found;
}

template <class T>
T* FindComponent() {
    for (const GameObject* root : SceneRoots())
        if (root->activeInHierarchy())
            if (T* found = root->GetInChildren<T>()) return found;
    return nullptr;
}

}  // namespace corvenly
