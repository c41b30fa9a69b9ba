/*
 * Resets poses, sets single coordinates and searches object trees. The setters read the whole
 * vector, replace one axis and write it back. The named and tagged searches pass a small matching
 * function to the tree walks of the header, while the `detail` functions add the logging that the
 * component templates rely on.
 */
#include "framework/core/TransformExtensions.h"

#include "engine/platform/Log.h"
#include "engine/scene/TypeName.h"

namespace corvenly::TransformExtensions {
namespace {

// A typed null: the walks deduce their result type from this argument, and a bare `nullptr` would
// give them the wrong one.
constexpr GameObject* kNone = nullptr;

// Works on its own copy. (1, 2, 3) with axis 1 and value 5 gives (1, 5, 3).
Vec3 WithAxis(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

// A visitor for the walks: null equals their `failure` value and so means "go on", while an object
// ends the search.
GameObject* IfNamed(GameObject& object, std::string_view name) {
    return object.name() == name ? &object : nullptr;
}

GameObject* IfTagged(GameObject& object, std::string_view tag) {
    return object.tag() == tag ? &object : nullptr;
}

}  // namespace

void InitTransformLocal(GameObject& trans) {
    trans.SetLocalPosition(Vec3(0));
    trans.SetLocalScale(1);
    trans.SetLocalRotation(kNoRotation);
}

void SetPositionX(GameObject& trans, float x) {
    trans.SetPosition(WithAxis(trans.position(), 0, x));
}

void SetPositionY(GameObject& trans, float y) {
    trans.SetPosition(WithAxis(trans.position(), 1, y));
}

void SetPositionZ(GameObject& trans, float z) {
    trans.SetPosition(WithAxis(trans.position(), 2, z));
}

void SetLocalPositionX(GameObject& trans, float x) {
    trans.SetLocalPosition(WithAxis(trans.localPosition(), 0, x));
}

void SetLocalPositionY(GameObject& trans, float y) {
    trans.SetLocalPosition(WithAxis(trans.localPosition(), 1, y));
}

void SetLocalPositionZ(GameObject& trans, float z) {
    trans.SetLocalPosition(WithAxis(trans.localPosition(), 2, z));
}

GameObject* FindChild_ByTag(GameObject& trans, std::string_view tagName) {
    return BFSVisit(trans, IfTagged, tagName, kNone);
}

// Looks below `transform` only, never at the object itself. A child skipped as inactive hides its
// whole subtree. The recursive search finishes one child's tree before it tries the next sibling:
// with children A and X, where A also holds an X, it returns the X under A, but the flat search
// returns the direct child.
GameObject* GetChildByName(const GameObject& transform, std::string_view name, bool recursive, bool includeInactive) {
    for (GameObject* child : transform.children()) {
        if (!includeInactive && !child->activeSelf()) continue;
        if (child->name() == name) return child;
        if (GameObject* below = recursive ? GetChildByName(*child, name, true, includeInactive) : nullptr) return below;
    }
    return nullptr;
}

GameObject* detail::FindPath(const GameObject& trans, std::string_view name, bool reportError) {
    GameObject* found = trans.Find(name);
    if (!found && reportError) Log::Error("Transform is null, name = {}", name);
    return found;
}

// The walk starts with `trans`, so the object itself can be the match. The order matters only when
// a name occurs more than once: breadth first prefers the shallowest.
GameObject* detail::FindNamed(GameObject& trans, std::string_view name, Order order) {
    GameObject* found =
        order == Order::BreadthFirst ? BFSVisit(trans, IfNamed, name, kNone) : DFSVisit(trans, IfNamed, name, kNone);
    if (!found) Log::Error("cann't find child transform {0} in {1}", name, trans.name());
    return found;
}

void detail::ReportMissingComponent(const std::type_info& type) {
    Log::Error("Component is null, type = {}", TypeName(type));
}

}  // namespace corvenly::TransformExtensions
