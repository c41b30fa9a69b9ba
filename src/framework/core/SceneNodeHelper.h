#pragma once

#include <string_view>

#include "engine/scene/GameObject.h"

namespace corvenly::SceneNodeHelper {

/// The descendant of that name or path, or null. Direct children come first, then each child's tree in turn.
GameObject* FindTheChildNode(const GameObject& goParent, std::string_view chiildName);

template <class T>
T* GetTheChildNodeComponetScripts(const GameObject& goParent, std::string_view childName) {
    const GameObject* child = FindTheChildNode(goParent, childName);
    return child ? child->Get<T>() : nullptr;
}

/// Gives that descendant a new `T` in place of the one it has; null when there is no such descendant.
template <class T>
T* AddChildNodeCompnent(const GameObject& goParent, std::string_view childName) {
    GameObject* child = FindTheChildNode(goParent, childName);
    if (!child) return nullptr;
    if (T* old = child->Get<T>()) Destroy(*old);
    return &child->Add<T>();
}

/// Moves `child` under `parents` and resets its local pose.
void AddChildNodeToParentNode(GameObject& parents, GameObject& child);

}  // namespace corvenly::SceneNodeHelper
