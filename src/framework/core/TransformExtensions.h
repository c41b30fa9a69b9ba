#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

/// Small operations on an object's pose and its tree. Searches include inactive objects unless they say otherwise.
namespace corvenly::TransformExtensions {

/// Local position 0, local scale 1, no local rotation.
void InitTransformLocal(GameObject& trans);

void SetPositionX(GameObject& trans, float x);
void SetPositionY(GameObject& trans, float y);
void SetPositionZ(GameObject& trans, float z);
void SetLocalPositionX(GameObject& trans, float x);
void SetLocalPositionY(GameObject& trans, float y);
void SetLocalPositionZ(GameObject& trans, float z);

/// Visits `root` and its descendants level by level until `visit(object, parameter)` gives other than `failure`.
template <class Visit, class Parameter, class Result>
Result BFSVisit(GameObject& root, Visit visit, const Parameter& parameter, Result failure) {
    for (std::deque<GameObject*> queue{&root}; !queue.empty(); queue.pop_front()) {
        GameObject& at = *queue.front();
        if (Result result = visit(at, parameter); result != failure) return result;
        queue.insert(queue.end(), at.children().begin(), at.children().end());
    }
    return failure;
}

/// The same, depth first.
template <class Visit, class Parameter, class Result>
Result DFSVisit(GameObject& root, Visit visit, const Parameter& parameter, Result failure) {
    Result result = visit(root, parameter);
    for (int i = 0; result == failure && i < root.childCount(); ++i)
        result = DFSVisit(root.child(i), visit, parameter, failure);
    return result;
}

/// The first object with the tag, breadth first and starting with `trans` itself; null when there is none.
GameObject* FindChild_ByTag(GameObject& trans, std::string_view tagName);
GameObject* GetChildByName(const GameObject& transform, std::string_view name, bool recursive, bool includeInactive);

namespace detail {
enum class Order { BreadthFirst, DepthFirst };
GameObject* FindPath(const GameObject& trans, std::string_view name, bool reportError);
GameObject* FindNamed(GameObject& trans, std::string_view name, Order order);
void ReportMissingComponent(const std::type_info& type);

template <class T>
T* ComponentOf(const GameObject* object, bool reportError) {
    T* component = object ? object->Get<T>() : nullptr;
    if (object && !component && reportError) ReportMissingComponent(typeid(T));
    return component;
}
}  // namespace detail

/// The `T` of the direct child, or the descendant at the path, `name`.
template <class T>
T* FindComponent(const GameObject& trans, std::string_view name, bool reportError = true) {
    return detail::ComponentOf<T>(detail::FindPath(trans, name, reportError), reportError);
}
/// The `T` of the first object of that name; a miss is logged.
template <class T>
T* FindComponent_BFS(GameObject& trans, std::string_view childName) {
    return detail::ComponentOf<T>(detail::FindNamed(trans, childName, detail::Order::BreadthFirst), true);
}
template <class T>
T* FindComponent_DFS(GameObject& trans, std::string_view childName) {
    return detail::ComponentOf<T>(detail::FindNamed(trans, childName, detail::Order::DepthFirst), true);
}

/// The first `T` on the object or its ancestors.
template <class T>
T* GetComponentsInParent(const GameObject& transform) {
    return transform.GetInParent<T>();
}

/// Every `T` below the object, or on its direct children alone.
template <class T>
std::vector<T*> FindComponentsInChildren(const GameObject& transform, bool recursive, bool includeInactive) {
    std::vector<T*> found;
    for (const GameObject* child : transform.children()) {
        if (!includeInactive && !child->activeSelf()) continue;
        for (T* component : child->GetAllInChildren<T>(includeInactive))
            if (recursive || &component->object() == child) found.push_back(component);
    }
    return found;
}
/// Appends every `T` below the object to `list`.
template <class T>
void GetChildren(const GameObject& t, bool includeInactive, std::vector<T*>& list) {
    for (T* component : FindComponentsInChildren<T>(t, true, includeInactive)) list.push_back(component);
}

}  // namespace corvenly::TransformExtensions
