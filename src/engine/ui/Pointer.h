#pragma once

#include "engine/scene/GameObject.h"

/// Pointer notices. A component gets them by also deriving from the interfaces below. A notice starts at the topmost
/// object under the pointer and rises to the nearest object with a handler for it; all handlers there get it.
namespace corvenly {

/// Screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};  ///< since the last notice of this drag
    Vec2 pressPosition{0};
    Ref<GameObject> hit;  ///< the topmost object under the pointer
};

/// Sent to the object under the pointer and to all its ancestors.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Sent to whoever got the press, wherever the pointer is by now; also when another object's drag takes over.
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// Pressed and released on this object, with no drag between.
    virtual void OnPointerClick(const PointerEvent&) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    /// Asked once the pointer has moved `travel` from the press; a refusal passes the drag on to the ancestors.
    virtual bool TakesDrag(Vec2 /*travel*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// The topmost object at a screen point that catches the pointer: a raycast target, a control or a scrolling view.
GameObject* HitTest(Vec2 screen);
/// Whether any such object is under the pointer now.
bool PointerOverUi();
/// The pointer is held, or was let go in this frame, after a press that landed on such an object: the press belongs
/// to the panels, and the scene under them leaves all of it alone, wherever the pointer has gone since.
bool PressOnUi();

/// The control that was pressed last, already during its own notices; null after a press on anything else.
GameObject* SelectedObject();
void SetSelectedObject(GameObject* object);

}  // namespace corvenly
