/*
 * Moves scrolling content with the finger and then by its own speed. OnDrag shifts the position
 * and adds up the steps, Coast turns those steps into a speed or lets the content coast and spring
 * back, and PlaceChild puts a child where the position says. ScrollView supplies the range and
 * does the last two at each update.
 */
#include "engine/ui/Scroller.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace corvenly {
namespace {

// Coasting speed, and the distance beyond an end, fall by a factor of e this many times a second.
constexpr float kFriction = 3;
constexpr float kSpring = 14;
// Speeds are in the object's own units a second.
constexpr float kFastestFling = 8000;
constexpr float kSlowestCoast = 5;
/// Beyond an end, content follows this share of a drag, up to this share of the viewport.
constexpr float kGive = 0.35f;
constexpr float kFarthestOvershoot = 0.3f;

}  // namespace

void Scroller::OnAttach() {
    Widget::OnAttach();
    object().GetOrAdd<RectMask>();
}

void Scroller::OnDisable() {
    Halt();
}

// The rest of a running drag is then ignored, and onEndDrag does not fire for it, since both
// handlers look at dragging_.
void Scroller::Halt() {
    dragging_ = false;
    velocity_ = dragged_ = 0;
}

bool Scroller::TakesDrag(Vec2 travel) const {
    return (axis() == 0 ? dragHorizontal : dragVertical) && std::abs(travel[axis()]) >= std::abs(travel[1 - axis()]);
}

void Scroller::OnBeginDrag(const PointerEvent&) {
    Halt();
    dragging_ = true;
    onBeginDrag();
}

void Scroller::OnDrag(const PointerEvent& event) {
    if (!dragging_) return;
    // Converting two points and subtracting turns a screen step into a local one, whatever the
    // object's place.
    const Vec2 travel = ScreenToLocal(object(), event.position) - ScreenToLocal(object(), event.position - event.delta);
    const float step = travel[axis()] * sign();
    dragged_ += step;

    const Range ends = range();
    // Dividing by kGive recovers how far the finger went beyond the end. From 7 beyond, 7 / 0.35 =
    // 20; a step of 10 makes 30, shown as 10.5.
    const double free = ends.Limit(position_) + (position_ - ends.Limit(position_)) / kGive + step;
    const double farthest = std::abs(viewLength()) * kFarthestOvershoot;
    position_ = ends.Limit(free) + std::clamp((free - ends.Limit(free)) * kGive, -farthest, farthest);
}

void Scroller::OnEndDrag(const PointerEvent&) {
    if (std::exchange(dragging_, false)) onEndDrag();
}

void Scroller::Coast() {
    const float seconds = Time::unscaledDelta();
    if (seconds <= 0) return;
    if (dragging_) {
        // Taking the sum back to 0 makes a frame without movement count as speed 0, so a finger
        // that rests before letting go loses its fling.
        const float speed = std::clamp(std::exchange(dragged_, 0) / seconds, -kFastestFling, kFastestFling);
        velocity_ = Lerp(velocity_, speed, seconds * 20);
        return;
    }

    position_ += velocity_ * seconds;
    const double inside = range().Limit(position_);
    // Inside the range this is 0, and friction alone slows the content.
    const double beyond = (position_ - inside) * std::exp(-kSpring * seconds);
    velocity_ *= std::exp(-(beyond == 0 ? kFriction : 2 * kSpring) * seconds);
    if (std::abs(velocity_) < kSlowestCoast) velocity_ = 0;
    // A remainder under 0.1 snaps to the end, which the decay alone would only approach.
    position_ = inside + (std::abs(beyond) < 0.1 ? 0 : beyond);
}

double Scroller::coastingGoal() const {
    // A speed that decays at this rate covers v / kFriction in total: 300 a second goes 100
    // further.
    return position_ + velocity_ / kFriction;
}

void Scroller::PlaceChild(RectTransform& child, float distance) const {
    const Rect& view = rectTransform().rect();
    Vec3 position = child.object().localPosition();
    // As y grows upwards, distance counts down from the top: with a view top of 200, a distance of
    // 50 and a child top of 30, the position is 120.
    position[axis()] = flow == Flow::TopToBottom ? view.max.y - distance - child.rect().max.y
                                                 : view.min[axis()] + distance - child.rect().min[axis()];
    if (position != child.object().localPosition()) child.object().SetLocalPosition(position);
}

void ScrollView::ScrollTo(float position) {
    Halt();
    position_ = range().Limit(position);
}

void ScrollView::Update() {
    Coast();
    if (content) PlaceChild(*content, float(-position_));
}

Scroller::Range ScrollView::range() const {
    // Content shorter than the viewport gets the range 0 to 0.
    return {0, content ? std::max(0.0f, content->size()[axis()] - viewLength()) : 0};
}

}  // namespace corvenly
