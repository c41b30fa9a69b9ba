#pragma once

#include "engine/scene/GameObject.h"

namespace corvenly {

/// An upright rectangle; y grows upwards.
struct Rect {
    Vec2 min{0}, max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    /// The point at a share of the width and of the height.
    Vec2 At(Vec2 share) const { return min + size() * share; }
    bool empty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Clipped(const Rect& to) const { return {glm::max(min, to.min), glm::min(max, to.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// Points of a rectangle, for anchors, pivots and alignment.
namespace Anchor {
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// The rectangle of a widget, in its object's own units, with the object's position at its pivot. It starts 100 x 100,
/// anchored and pivoted at the centre. Every widget adds one to its object when there is none.
///
/// The object's local position is the only stored position, so physics and plain tweens may move it. When the parent's
/// rectangle changes, or the object gets a new parent without keeping its world pose, the anchored position is kept.
/// One that keeps its world pose also keeps the place where it is seen, when it leaves or joins a subtree that a
/// mirrored canvas keeps the right way round.
class RectTransform final : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    /// The size beyond the span of the anchors; the size itself when they are one point.
    Vec2 sizeDelta() const { return sizeDelta_; }
    /// From the anchor to the pivot.
    Vec2 anchoredPosition() const { return Vec2(object().localPosition()) - anchorPoint_; }
    Vec2 size() const { return rect_.size(); }
    float width() const { return size().x; }
    float height() const { return size().y; }
    /// In the object's own space.
    const Rect& rect() const { return rect_; }

    // Changing the anchors or the pivot keeps the anchored position and the size delta.
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
    RectTransform& SetPivot(Vec2 pivot);
    RectTransform& SetSizeDelta(Vec2 sizeDelta);
    RectTransform& SetSize(Vec2 size);
    RectTransform& SetAnchoredPosition(Vec2 position);
    /// Anchors at one point of the parent and sets position and size; the pivot stays as it is.
    RectTransform& Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Fills the parent, less the insets.
    RectTransform& Stretch(Insets insets = {});

private:
    friend class LayoutGroup;
    friend class LayoutElement;

    void OnAttach() override;
    void OnEnable() override { DisturbParentLayout(); }
    void OnDisable() override { DisturbParentLayout(); }
    void OnParentChanged(GameObject* oldParent, bool keptWorldPose) override;

    Rect parentRect() const { return parent_ ? parent_->rect_ : Rect{}; }
    void FindParent();
    void KeepShownPlace(const GameObject& oldParent);
    void Refresh(bool keepAnchoredPosition = true);
    void DisturbParentLayout();

    Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, sizeDelta_{100};
    Vec2 anchorPoint_{0};  ///< in the parent's space
    Rect rect_;
    Ref<RectTransform> parent_;
    bool layoutStale_ = true;  ///< for a layout group on this object
};

/// The object's rectangle, added when it has none.
inline RectTransform& RectOf(GameObject& object) {
    return object.GetOrAdd<RectTransform>();
}

/// A new child with a rectangle anchored at the parent's centre.
GameObject& AddRect(GameObject& parent, std::string name, Vec2 position = {}, Vec2 size = {100, 100});

/// A component that lives on a rectangle.
class Widget : public Component {
public:
    RectTransform& rectTransform() const { return *rectTransform_; }

protected:
    void OnAttach() override { rectTransform_ = RectOf(object()); }

private:
    Ref<RectTransform> rectTransform_;
};

}  // namespace corvenly
