/*
 * Finds objects by name throughout a tree and attaches an object to a new parent with a neutral
 * pose.
 */
#include "framework/core/SceneNodeHelper.h"

#include "framework/core/TransformExtensions.h"

namespace corvenly::SceneNodeHelper {

GameObject* FindTheChildNode(const GameObject& goParent, std::string_view chiildName) {
    if (GameObject* direct = goParent.Find(chiildName)) return direct;
    for (const GameObject* child : goParent.children())
        if (GameObject* found = FindTheChildNode(*child, chiildName)) return found;
    return nullptr;
}

void AddChildNodeToParentNode(GameObject& parents, GameObject& child) {
    child.SetParent(&parents, false);
    // The reset has to follow the change of parent, because the local pose is measured from the
    // parent that the child has by then.
    TransformExtensions::InitTransformLocal(child);
}

}  // namespace corvenly::SceneNodeHelper
