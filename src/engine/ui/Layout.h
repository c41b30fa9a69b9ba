#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

namespace corvenly {

/// Tells the layout group above how large this child wants to be.
class LayoutElement final : public Widget {
public:
    /// The group leaves this child alone.
    bool ignoreLayout = false;
    /// Its share of a row's or column's spare length.
    float flexible = 0;

    /// A negative side means the rectangle's own.
    Vec2 preferredSize() const { return preferredSize_; }
    void SetPreferredSize(Vec2 size);

private:
    Vec2 preferredSize_{-1};
};

/// Places its active children that have a rectangle, in sibling order. It does so after the late hooks of a frame in
/// which they or their sizes changed; after changing a field of a running group, call `Arrange`.
class LayoutGroup : public Widget {
public:
    Insets padding;
    /// Where the children sit when they leave room (an `Anchor`).
    Vec2 align{0.5f, 0.5f};
    /// The group's own rectangle grows and shrinks to hold the children: a row's width, a column's or a grid's height.
    bool fitContent = false;

    void Arrange();
    /// Returns whether there was anything to do.
    bool ArrangeIfStale();

protected:
    struct Child {
        RectTransform* rectangle;
        Vec2 size;
        float flexible;
        glm::bvec2 preferred;  ///< which sides come from a layout element
    };

    virtual void Place(std::vector<Child>& children) = 0;
    /// The rectangle less the padding; with `fitContent`, first resized along `axis` to hold `length`.
    Rect FitArea(int axis, float length);
    static void Put(RectTransform& child, Vec2 bottomLeft, Vec2 size);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<GameObject*> arranged_;  ///< only compared
};

/// A row or a column. Children with a preferred size shrink in proportion when together they are too long.
class LineLayout : public LayoutGroup {
public:
    float spacing;
    /// Children fill a row's height or a column's width.
    bool stretchAcross = false;

protected:
    LineLayout(int axis, float gap) : spacing(gap), axis_(axis) {}

private:
    void Place(std::vector<Child>& children) override;

    int axis_;
};

/// Left to right.
class RowLayout final : public LineLayout {
public:
    explicit RowLayout(float gap = 0) : LineLayout(0, gap) {}
};

/// Top to bottom.
class ColumnLayout final : public LineLayout {
public:
    explicit ColumnLayout(float gap = 0) : LineLayout(1, gap) {}
};

/// Equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0;  ///< 0 for as many as fit

private:
    void Place(std::vector<Child>& children) override;
};

}  // namespace corvenly
