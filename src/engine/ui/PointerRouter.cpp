/*
 * Turns the pointer input of a frame into enter, exit, down, up, click and drag notices for
 * objects on the canvases. Route finds the topmost object once and passes it to the hover, press,
 * move and release steps in that order, so a press and a release in one frame both count. A press
 * remembers separate targets for press, click and drag; a drag that begins cancels the click and
 * can end the press. The free functions at the end answer from a fresh hit test or from the state
 * of the UI system's router.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"

namespace corvenly {
namespace {

/// Screen pixels that a press may wander and still be a click.
constexpr float kDragThreshold = 20;

template <class Handler>
void Send(Ref<GameObject> target, void (Handler::*notice)(const PointerEvent&), const PointerEvent& event) {
    // The target and the component count are looked at again on each pass, because a handler may
    // change the object while it is being notified.
    for (size_t i = 0; target && i < target->components().size(); ++i) {
        Component* component = target->components()[i].get();
        if (auto* handler = component->running() ? dynamic_cast<Handler*>(component) : nullptr)
            Guarded("a pointer notice", [&] { (handler->*notice)(event); });
    }
}

}  // namespace

void PointerRouter::Route() {
    const bool moved = Input::pointer() != event_.position;
    // With no movement, press or release nothing is hit-tested, so an object that slides under a
    // resting pointer gets its enter notice at the next of these.
    if (!moved && !Input::pointerPressed() && !Input::pointerReleased()) return;

    GameObject* hit = HitTest(Input::pointer());
    event_.position = Input::pointer();
    event_.delta = Vec2(0);
    event_.hit = hit;
    Hover(hit);
    if (Input::pointerPressed())
        Press(hit);
    else if (moved && pressHit_)
        Move();
    if (Input::pointerReleased()) Release(hit);
}

void PointerRouter::Hover(GameObject* hit) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* at = hit; at; at = at->parent()) chain.emplace_back(at);
    // The new chain is stored before any notice goes out. An object in both chains, such as the
    // shared parent of two neighbours, gets neither notice.
    const auto before = std::exchange(hovered_, chain);
    for (const auto& left : before)
        if (!std::ranges::count(chain, left)) Send(left, &HoverHandler::OnPointerExit, event_);
    for (const auto& entered : chain)
        if (!std::ranges::count(before, entered)) Send(entered, &HoverHandler::OnPointerEnter, event_);
}

void PointerRouter::Press(GameObject* hit) {
    event_.pressPosition = dragPosition_ = event_.position;
    pressHit_ = hit;
    pressOnUi = hit != nullptr;
    pressTarget_ = NearestWith<PressHandler>(hit);
    clickTarget_ = NearestWith<ClickHandler>(hit);
    GameObject* control = NearestWith<Control>(hit);
    // A press on a control that is not usable clears the selection, just as a press beside the
    // controls does.
    selected = control && HandlerOn<Control>(*control)->usable() ? control : nullptr;
    Send(pressTarget_, &PressHandler::OnPointerDown, event_);
}

void PointerRouter::Move() {
    // While no object has taken the drag, this asks again at each further move.
    if (!dragTarget_ && glm::distance(event_.position, event_.pressPosition) > kDragThreshold) BeginDrag();
    if (!dragTarget_) return;
    // The step is measured from the last drag position, which starts at the press, so the
    // threshold swallows nothing: a press at 100 moved to 115 and then 125 gives a first step of
    // 25.
    event_.delta = event_.position - std::exchange(dragPosition_, event_.position);
    Send(dragTarget_, &DragHandler::OnDrag, event_);
}

void PointerRouter::BeginDrag() {
    GameObject* target = NearestWith<DragHandler>(pressHit_.get());
    while (target && !HandlerOn<DragHandler>(*target)->TakesDrag(event_.position - event_.pressPosition))
        target = NearestWith<DragHandler>(target->parent());
    if (!target) return;

    dragTarget_ = target;
    // The press ends here unless the dragging object also holds it; then its up notice waits for
    // the release.
    clickTarget_ = nullptr;
    if (pressTarget_ != dragTarget_) EndPress();
    Send(dragTarget_, &DragHandler::OnBeginDrag, event_);
}

void PointerRouter::Release(GameObject* hit) {
    const Ref<GameObject> clicked = std::exchange(clickTarget_, nullptr);
    // The nearest click handlers are compared, not the hit objects, so pressing one child of a
    // button and releasing over another still clicks.
    const bool stillOnIt = clicked && clicked.get() == NearestWith<ClickHandler>(hit);
    pressHit_ = nullptr;
    EndPress();
    if (stillOnIt && !Input::pointerCancelled()) Send(clicked, &ClickHandler::OnPointerClick, event_);
    Send(std::exchange(dragTarget_, nullptr), &DragHandler::OnEndDrag, event_);
}

void PointerRouter::EndPress() {
    Send(std::exchange(pressTarget_, nullptr), &PressHandler::OnPointerUp, event_);
}

GameObject* HitTest(Vec2 screen) {
    GameObject* top = nullptr;
    WalkCanvases(PressFeedback::Without, [&](const Shown& shown) {
        // The last match of the walk wins, which relies on WalkCanvases visiting what lies on top
        // later.
        if (shown.catchesPointer && shown.Covers(screen)) top = shown.object;
    });
    return top;
}

bool PointerOverUi() {
    return HitTest(Input::pointer()) != nullptr;
}

bool PressOnUi() {
    return (Input::pointerHeld() || Input::pointerReleased()) && Service<UiSystem>().pointer.pressOnUi;
}

GameObject* SelectedObject() {
    return Service<UiSystem>().pointer.selected.get();
}

void SetSelectedObject(GameObject* object) {
    Service<UiSystem>().pointer.selected = object;
}

}  // namespace corvenly
