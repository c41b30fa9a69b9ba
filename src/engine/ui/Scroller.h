#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace corvenly {

/// The way content runs from its beginning.
enum class Flow { TopToBottom, BottomToTop, LeftToRight };

/// What scrolling views share: the rectangle is the viewport, masks its descendants and catches the pointer; content
/// follows a drag, coasts, and springs back from beyond its ends, all in unscaled time.
class Scroller : public Widget, public DragHandler {
public:
    Flow flow = Flow::TopToBottom;
    /// Whether the player may drag along each axis; only the axis of `flow` ever scrolls.
    bool dragHorizontal = true;
    bool dragVertical = true;
    Signal<> onBeginDrag;
    Signal<> onEndDrag;

    bool dragging() const { return dragging_; }
    /// How far the viewport's leading edge is into the content.
    double scrollPosition() const { return position_; }

    bool TakesDrag(Vec2 travel) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    struct Range {
        double min, max;
        double Limit(double position) const { return position < min ? min : position > max ? max : position; }
    };

    void OnAttach() override;
    void OnDisable() override;

    virtual Range range() const = 0;
    int axis() const { return flow == Flow::LeftToRight ? 0 : 1; }
    float viewLength() const { return rectTransform().size()[axis()]; }
    /// Puts a child's leading edge `distance` from the viewport's.
    void PlaceChild(RectTransform& child, float distance) const;
    /// One frame of free movement.
    void Coast();
    /// Where coasting would end if the content had no ends.
    double coastingGoal() const;
    /// Stops coasting and takes the content from the finger.
    void Halt();

    double position_ = 0;

private:
    /// +1 when moving content along the axis's own direction scrolls further in.
    float sign() const { return flow == Flow::TopToBottom ? 1.0f : -1.0f; }

    float velocity_ = 0;
    float dragged_ = 0;  ///< in this frame
    bool dragging_ = false;
};

/// Scrolls one child, such as a grid with `fitContent`.
class ScrollView final : public Scroller {
public:
    Ref<RectTransform> content;

    void ScrollTo(float position);

private:
    void Update() override;
    Range range() const override;
};

}  // namespace corvenly
