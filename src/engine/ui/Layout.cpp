/*
 * Arranges the children of a group in lines or grids. `Arrange` gathers the children that take
 * part with their wished sizes and hands them to the subclass's `Place`, which asks `FitArea` for
 * the room and sets each child with `Put`. A stale mark on the group's rectangle, or a changed
 * list of children, makes `ArrangeIfStale` do it again.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/ui/UiSystem.h"

namespace corvenly {

void LayoutElement::SetPreferredSize(Vec2 size) {
    preferredSize_ = size;
    rectTransform().DisturbParentLayout();
}

void LayoutGroup::OnEnable() {
    Service<UiSystem>().layoutGroups.push_back(this);
    Arrange();
    // Has to follow `Arrange`, which clears this mark at its end.
    rectTransform().layoutStale_ = true;  // a builder that works on a live object sets the fields after this
}

void LayoutGroup::OnDisable() {
    std::erase(Service<UiSystem>().layoutGroups, this);
}

bool LayoutGroup::ArrangeIfStale() {
    if (!rectTransform().layoutStale_ && arranged_ == object().children()) return false;
    Arrange();
    return true;
}

void LayoutGroup::Arrange() {
    std::vector<Child> children;
    for (const GameObject* child : object().children()) {
        auto* rectangle = child->Get<RectTransform>();
        const auto* element = child->Get<LayoutElement>();
        if (!rectangle || !child->activeSelf() || (element && element->ignoreLayout)) continue;
        const Vec2 wish = element ? element->preferredSize() : Vec2(-1);
        const glm::bvec2 preferred = glm::greaterThanEqual(wish, Vec2(0));
        // Each side is chosen by itself: a wish of (120, -1) on an 80x40 rectangle gives 120x40,
        // with only the width marked as preferred.
        children.push_back(
            {rectangle, glm::mix(rectangle->size(), wish, preferred), element ? element->flexible : 0, preferred});
    }
    // `Place` relies on at least one child: the grid clamps its columns between 1 and the count,
    // and a line counts the gaps as one less than the children.
    if (!children.empty()) Place(children);
    arranged_ = object().children();
    rectTransform().layoutStale_ = false;
}

Rect LayoutGroup::FitArea(int axis, float length) {
    const Vec2 low{padding.left, padding.bottom};
    const Vec2 high{padding.right, padding.top};
    if (fitContent) {
        Vec2 size = rectTransform().size();
        size[axis] = length + low[axis] + high[axis];
        rectTransform().SetSize(size);
    }
    return {rectTransform().rect().min + low, rectTransform().rect().max - high};
}

void LayoutGroup::Put(RectTransform& child, Vec2 bottomLeft, Vec2 size) {
    child.SetSize(size);
    // The size is set first because `rect()` depends on it. A rectangle whose minimum is (-50,
    // -20) gets the position (50, 20) to have its corner at the origin.
    child.object().SetLocalPosition(Vec3(bottomLeft - child.rect().min, child.object().localPosition().z));
}

void LineLayout::Place(std::vector<Child>& children) {
    float length = spacing * float(children.size() - 1), shrinkable = 0, flexible = 0;
    for (Child& child : children) {
        if (child.flexible > 0 && !child.preferred[axis_]) child.size[axis_] = 0;
        length += child.size[axis_];
        flexible += child.flexible;
        if (child.preferred[axis_]) shrinkable += child.size[axis_];
    }

    const Rect area = FitArea(axis_, length);
    // Preferred lengths 200 and 100 beside a fixed 50, without spacing, in an area of 290 are 60
    // too long; each preferred one loses a fifth, giving 160 and 80.
    const float spare = area.size()[axis_] - length;
    for (Child& child : children) {
        float change = 0;
        if (spare > 0 && flexible > 0) change = spare * child.flexible / flexible;
        if (spare < 0 && child.preferred[axis_]) change = -child.size[axis_] * Clamp01(-spare / shrinkable);
        child.size[axis_] += change;
        length += change;
    }

    // Positions grow upwards, so a column is laid from its last child to its first.
    if (axis_ == 1) std::ranges::reverse(children);
    float along = area.min[axis_] + (area.size()[axis_] - length) * align[axis_];
    for (Child& child : children) {
        if (stretchAcross) child.size[1 - axis_] = area.size()[1 - axis_];
        Vec2 corner = area.min + (area.size() - child.size) * align;
        corner[axis_] = along;
        Put(*child.rectangle, corner, child.size);
        along += child.size[axis_] + spacing;
    }
}

void GridLayout::Place(std::vector<Child>& children) {
    const Vec2 pitch = glm::max(cellSize + spacing, Vec2(1e-3f));
    const int count = int(children.size());
    const float width = rectTransform().width() - padding.left - padding.right;
    // The last gap needs no room, hence the added spacing: width 320 with cells of 100 and gaps of
    // 10 gives 330 / 110 = 3. The small term keeps rounding from losing a column.
    const int across = std::clamp(columns > 0 ? columns : int((width + spacing.x) / pitch.x + 1e-3f), 1, count);
    const Vec2 block = Vec2(across, (count + across - 1) / across) * pitch - spacing;

    const Rect area = FitArea(1, block.y);
    const Vec2 first = area.min + (area.size() - block) * align + Vec2(0, block.y - cellSize.y);
    for (int i = 0; i < count; ++i)
        Put(*children[size_t(i)].rectangle, first + Vec2(i % across, -(i / across)) * pitch, cellSize);
}

}  // namespace corvenly
