#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Scroller.h"

namespace corvenly {

/// On the root of every cell of a list view; the view adds it.
class ListItem final : public Widget {
public:
    /// False on a new cell; the provider sets it after its one-time set-up.
    bool initialized = false;

    /// The item the cell shows; -1 while it waits for reuse.
    int index() const { return index_; }
    /// From the viewport's centre to the cell's, positive towards later items.
    float distanceFromSnapCenter() const { return distance_; }

private:
    friend class ListView;

    int index_ = -1;
    float distance_ = 0;
    size_t kind_ = 0;
};

/// A list of equally long items of which only those in view have a cell. A cell that leaves the view is deactivated and
/// reused. Every operation takes effect at once, also while the list is inactive.
class ListView final : public Scroller {
public:
    /// Fills and returns a cell from `NewItem`, or returns null for an index past the end.
    using Provider = std::function<ListItem*(ListView& list, int index)>;
    static constexpr int kOpenEnded = -1;
    static constexpr float kDefaultSnapSpeed = 6000;

    /// Looked up by their names.
    std::vector<Template> itemTemplates;
    /// An item's length along the flow; 0 takes it from the first template's rectangle.
    float itemLength = 0;
    float spacing = 0;
    /// Room before the first item and after the last, in a list that does not snap.
    float paddingStart = 0;
    float paddingEnd = 0;
    /// The list always comes to rest with an item at its centre, the first and the last included.
    bool snap = false;
    /// Where that centre lies: 0 rests the item on the leading edge, 1 on the trailing one.
    float snapPoint = 0.5f;
    /// Multiplies the speed limit of a snap; it is given the seconds since the target was set.
    std::function<float(float)> snapSpeedCurve;
    /// The cell that a snap has ended on.
    Signal<ListView&, ListItem&> onSnapFinished;

    void Init(int itemCount, Provider provider);
    /// Keeps the position where it can, and provides the shown cells again.
    void SetItemCount(int itemCount);
    int itemCount() const { return itemCount_; }
    /// For the provider: an active cell of that template. Throws for an unknown name.
    ListItem& NewItem(std::string_view templateName);
    /// Provides every shown cell again.
    void RefreshShownItems();

    /// In item order.
    std::vector<ListItem*> shownItems() const;
    /// Null when that item is not in view.
    ListItem* ShownItem(int index) const;
    /// The item nearest the viewport's centre; -1 when none is shown.
    int nearestIndex() const;

    /// Jumps so that the item's leading edge is `offset` from the viewport's, as far as the ends allow; a snapping list
    /// then glides on to centre that item. An index past the end means the last item; a negative one is ignored.
    void MoveToItem(int index, float offset = 0);
    /// Glides until the item is centred, at most `maxSpeed` units a second. Indices are as above; ignored during a
    /// drag.
    void SnapToItem(int index, float maxSpeed = kDefaultSnapSpeed);
    /// Jumps to the end of the running snap, or else to the nearest item, and reports it.
    void FinishSnap();
    bool snapping() const { return target_.has_value(); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    struct SnapTarget {
        int index;
        float maxSpeed;
        float seconds = 0;
    };

    void OnDisable() override;
    void Update() override;
    Range range() const override;

    double pitch() const { return double(itemLength) + spacing; }
    double StartOf(int index) const { return paddingStart + index * pitch(); }
    double CenteredOn(int index) const { return StartOf(index) + (itemLength - viewLength()) * snapPoint; }
    int IndexCenteredAt(double position) const;
    /// The index, or the last item's when it is past the end; -1 in an empty list.
    int Existing(int index);
    bool HasItem(int index);
    ListItem* Provide(int index);
    void Glide();
    void ShowItemsInView();
    void Recycle(ListItem& item);
    void RecycleAll();

    Provider provider_;
    int itemCount_ = 0;
    int end_ = 0;  ///< the lowest index known to have no item
    std::optional<SnapTarget> target_;
    std::vector<Ref<ListItem>> shown_;
    std::vector<Ref<ListItem>> spare_;
};

}  // namespace corvenly
