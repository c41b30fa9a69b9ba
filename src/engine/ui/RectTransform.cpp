/*
 * Keeps a widget's rectangle in step with its parent's. The setters store anchors, pivot or size
 * delta and call Refresh, which works out the anchor point and the rectangle and, when the
 * rectangle changed, marks layouts as stale and goes on to the children. A change of parent first
 * settles the place on the screen, then finds the new parent rectangle, then refreshes.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"

namespace corvenly {

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Refresh();
    return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    Refresh();
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    sizeDelta_ = sizeDelta;
    Refresh();
    return *this;
}

RectTransform& RectTransform::SetSize(Vec2 size) {
    // Undoes the sum in Refresh: in a parent 400 wide with anchors at 0.25 and 0.75, a size of 250
    // leaves a delta of 250 - 200 = 50.
    return SetSizeDelta(size - parentRect().size() * (anchorMax_ - anchorMin_));
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
    object().SetLocalPosition(Vec3(anchorPoint_ + position, object().localPosition().z));
    return *this;
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    // Stored directly, since SetAnchor refreshes right after. The position comes last because it
    // counts from the anchor point found by that refresh.
    sizeDelta_ = size;
    return SetAnchor(anchor).SetAnchoredPosition(position);
}

RectTransform& RectTransform::Stretch(Insets insets) {
    const Vec2 low{insets.left, insets.bottom};
    // Insets of 10 left and 30 right give a width delta of -40 and, with the pivot at 0.5, an
    // anchored position of 10 - 20 = -10.
    sizeDelta_ = -low - Vec2(insets.right, insets.top);
    return SetAnchors(Vec2(0), Vec2(1)).SetAnchoredPosition(low + sizeDelta_ * pivot_);
}

void RectTransform::OnAttach() {
    FindParent();
    // Children may have had rectangles before this object did, so they are linked to it here.
    for (GameObject* child : object().children())
        if (auto* rectangle = child->Get<RectTransform>()) rectangle->parent_ = this;
    Refresh(false);
}

void RectTransform::OnParentChanged(GameObject* oldParent, bool keptWorldPose) {
    if (keptWorldPose && oldParent) KeepShownPlace(*oldParent);
    // Called on both sides of FindParent, so that the old parent's layout and the new one's are
    // both marked.
    DisturbParentLayout();
    FindParent();
    DisturbParentLayout();
    Refresh(!keptWorldPose);
}

void RectTransform::KeepShownPlace(const GameObject& oldParent) {
    const Canvas* canvas = object().GetInParent<Canvas>();
    if (!canvas || oldParent.GetInParent<Canvas>() != canvas) return;
    const Affine before = MirrorOver(oldParent, canvas), after = MirrorOver(object(), canvas);
    if (before.origin == after.origin && before.x == after.x) return;
    // The old mirroring gives the place where the object was seen; undoing the new mirroring gives
    // the position that looks the same.
    const Vec2 seen = before.Apply(canvas->WorldToScreen(object().position()));
    const Vec3 placed = canvas->ScreenToWorld(after.Unapply(seen));
    object().SetPosition({placed.x, placed.y, object().position().z});
}

void RectTransform::FindParent() {
    parent_ = object().parent() ? object().parent()->Get<RectTransform>() : nullptr;
}

void RectTransform::Refresh(bool keepAnchoredPosition) {
    const Rect frame = parentRect();
    const Vec2 span = anchorMax_ - anchorMin_;
    // In a parent from -200 to 200, anchors 0 and 0.5 with a pivot of 0.5 give a share of 0.25,
    // which is -100.
    const Vec2 anchorPoint = frame.At(anchorMin_ + span * pivot_);
    // anchoredPosition() still counts from the old anchor point here, so the object has to move
    // before anchorPoint_ is replaced.
    if (keepAnchoredPosition && anchorPoint != anchorPoint_)
        object().SetLocalPosition(Vec3(anchoredPosition() + anchorPoint, object().localPosition().z));
    anchorPoint_ = anchorPoint;

    const Vec2 size = frame.size() * span + sizeDelta_;
    const Rect rect{-size * pivot_, size * (1.0f - pivot_)};
    // Children measure from this rectangle alone, so the walk down can stop when it is unchanged.
    if (rect == rect_) return;
    rect_ = rect;
    layoutStale_ = true;
    DisturbParentLayout();
    for (GameObject* child : object().children())
        if (auto* rectangle = child->Get<RectTransform>()) rectangle->Refresh();
}

void RectTransform::DisturbParentLayout() {
    if (parent_) parent_->layoutStale_ = true;
}

GameObject& AddRect(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
    GameObject& child = parent.AddChild(std::move(name));
    child.Add<RectTransform>().Place(Anchor::kCenter, position, size);
    return child;
}

}  // namespace corvenly
