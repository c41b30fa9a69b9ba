#pragma once

#include "engine/ui/Pointer.h"
#include "framework/core/Event.h"

namespace corvenly {

/// Handlers take the touched object, or nothing.
using UIEventProxy = Event<GameObject&>;

/// The proxy through which buttons and panels are wired:
///
///     UIEventListener::GET(btn_No).OnClick.Add(this, &FailPanel::btn_NoClick);
class UIEventListener : public Component, public ClickHandler, public PressHandler, public HoverHandler {
public:
    UIEventProxy OnClick, OnMouseEnter, OnMouseExit, OnMouseDown, OnMouseUp;

    /// The listener of an object, or of a widget's object; added when there is none.
    static UIEventListener& GET(GameObject& gb) { return gb.GetOrAdd<UIEventListener>(); }
    static UIEventListener& GET(const Component& widget) { return GET(widget.object()); }
    template <class T>
    static UIEventListener& GET(const Ref<T>& target) {
        return GET(*target);
    }

    void DesOnClickEvent() { OnClick.Clear(); }

private:
    void OnPointerClick(const PointerEvent&) override { OnClick(object()); }
    void OnPointerEnter(const PointerEvent&) override { OnMouseEnter(object()); }
    void OnPointerExit(const PointerEvent&) override { OnMouseExit(object()); }
    void OnPointerDown(const PointerEvent&) override { OnMouseDown(object()); }
    void OnPointerUp(const PointerEvent&) override { OnMouseUp(object()); }
};

}  // namespace corvenly
