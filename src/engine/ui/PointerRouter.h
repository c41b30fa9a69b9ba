#pragma once

#include <vector>

#include "engine/ui/Pointer.h"

namespace corvenly {

/// The first running component of an object that is a `Handler`, or null.
template <class Handler>
Handler* HandlerOn(const GameObject& object) {
    for (const auto& component : object.components())
        if (auto* handler = component->running() ? dynamic_cast<Handler*>(component.get()) : nullptr) return handler;
    return nullptr;
}

/// The object or its nearest ancestor with one of the handlers, or null.
template <class... Handlers>
GameObject* NearestWith(GameObject* object) {
    while (object && !(HandlerOn<Handlers>(*object) || ...)) object = object->parent();
    return object;
}

/// Turns the frame's input into pointer notices.
class PointerRouter {
public:
    Ref<GameObject> selected;
    bool pressOnUi = false;  ///< the last press landed on an object that catches the pointer

    void Route();

private:
    void Hover(GameObject* hit);
    void Press(GameObject* hit);
    void Move();
    void BeginDrag();
    void Release(GameObject* hit);
    void EndPress();

    PointerEvent event_;
    std::vector<Ref<GameObject>> hovered_;
    Ref<GameObject> pressHit_, pressTarget_, clickTarget_, dragTarget_;
    Vec2 dragPosition_{0};
};

}  // namespace corvenly
