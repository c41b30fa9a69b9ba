/*
 * Shows a long list through a few reused cells. `position_` is the scroll offset from which
 * `ShowItemsInView` derives the visible indices, recycling cells that left and asking the provider
 * for those that are lacking. `end_` bounds all this and drops whenever the provider returns null,
 * which is how an open-ended list learns its length. Each frame either glides towards the snap
 * target or coasts, then shows the items again.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Time.h"

namespace corvenly {
namespace {

/// The distance left of a snap falls by a factor of e this many times a second, and never slower than the creep.
constexpr float kSnapRate = 12;
constexpr float kSnapCreep = 120;

}  // namespace

void ListView::Init(int itemCount, Provider provider) {
    provider_ = std::move(provider);
    target_.reset();
    Halt();
    // The lowest value is limited to the start of the range in `SetItemCount`, so a new list
    // begins at its first item.
    position_ = std::numeric_limits<double>::lowest();
    SetItemCount(itemCount);
}

void ListView::SetItemCount(int itemCount) {
    itemCount_ = itemCount;
    end_ = itemCount < 0 ? std::numeric_limits<int>::max() : itemCount;
    // Cells go back first, so that the provider fills every shown one anew, even where the index
    // stays the same.
    RecycleAll();
    if (itemLength <= 0 && end_ > 0)
        if (ListItem* first = Provide(0)) itemLength = first->rectTransform().size()[axis()];
    position_ = range().Limit(position_);
    ShowItemsInView();
}

void ListView::RefreshShownItems() {
    SetItemCount(itemCount_);
}

ListItem& ListView::NewItem(std::string_view templateName) {
    const auto source = std::ranges::find(itemTemplates, templateName, &Template::name);
    if (source == itemTemplates.end())
        throw std::invalid_argument(object().path() + " has no item template " + std::string(templateName));
    const size_t kind = size_t(source - itemTemplates.begin());

    Ref<ListItem> item;
    // Cells are reused only for the template they were made from, known by its place in
    // `itemTemplates`; reordering the templates would mix them up.
    const auto spare = std::ranges::find_if(spare_, [&](const auto& cell) { return cell && cell->kind_ == kind; });
    if (spare != spare_.end()) {
        item = *spare;
        spare_.erase(spare);
    } else {
        item = Instantiate(*source, &object()).GetOrAdd<ListItem>();
        item->kind_ = kind;
    }
    shown_.push_back(item);
    item->object().SetActive(true);
    return *item;
}

ListItem* ListView::Provide(int index) {
    ListItem* item = provider_ ? provider_(*this, index) : nullptr;
    if (item)
        item->index_ = index;
    else
        end_ = std::min(end_, index);
    return item;
}

void ListView::Recycle(ListItem& item) {
    std::erase(shown_, &item);
    spare_.emplace_back(item);
    item.index_ = -1;
    item.object().SetActive(false);
}

void ListView::RecycleAll() {
    // Walks a copy, because `Recycle` erases from `shown_`.
    for (const auto& item : std::vector(shown_))
        if (item) Recycle(*item);
}

void ListView::ShowItemsInView() {
    if (pitch() <= 0) return;
    const auto indexAt = [&](double place) { return std::floor((place - paddingStart) / pitch()); };
    // Adding the spacing skips an item of which only the gap behind it is in view: with length 100
    // and spacing 10, position 105 gives 115 / 110, so item 1 is first. In an empty list `first`
    // is 0 and `last` is -1, and the loop does not run.
    const int first = int(std::clamp<double>(indexAt(position_ + spacing), 0, end_));
    const int last = int(std::clamp<double>(indexAt(position_ + viewLength()), -1, end_ - 1));

    std::erase(shown_, nullptr);
    // Recycling comes before providing, so a cell that leaves can serve an item that enters in the
    // same pass. The walk is backwards because entries are erased.
    for (size_t i = shown_.size(); i-- > 0;)
        if (shown_[i]->index_ < first || shown_[i]->index_ > last) Recycle(*shown_[i]);

    for (int index = first; index <= last; ++index) {
        ListItem* item = ShownItem(index);
        if (!item) item = Provide(index);
        if (!item) break;
        item->distance_ = float(CenteredOn(index) - position_);
        // Centres a cell that is shorter or longer than its slot: 80 in a slot of 100 is moved by
        // 10.
        const float margin = (itemLength - item->rectTransform().size()[axis()]) / 2;
        PlaceChild(item->rectTransform(), float(StartOf(index) - position_) + margin);
    }
}

std::vector<ListItem*> ListView::shownItems() const {
    std::vector<ListItem*> items;
    for (const auto& item : shown_)
        if (item && item->index_ >= 0) items.push_back(item.get());
    std::ranges::sort(items, {}, &ListItem::index);
    return items;
}

ListItem* ListView::ShownItem(int index) const {
    for (const auto& item : shown_)
        if (item && index >= 0 && item->index_ == index) return item.get();
    return nullptr;
}

int ListView::nearestIndex() const {
    const int index = IndexCenteredAt(position_);
    return ShownItem(index) ? index : -1;
}

int ListView::IndexCenteredAt(double position) const {
    if (end_ == 0 || pitch() <= 0) return -1;
    return int(std::clamp<double>(std::round((position - CenteredOn(0)) / pitch()), 0, end_ - 1));
}

Scroller::Range ListView::range() const {
    if (snap) return {CenteredOn(0), CenteredOn(std::max(0, end_ - 1))};
    // Ten items of 100 with gaps of 10 in a view of 400 scroll up to 1100 - 10 - 400 = 690; a list
    // shorter than its view stays at 0.
    return {0, std::max(0.0, StartOf(end_) - spacing + paddingEnd - viewLength())};
}

bool ListView::HasItem(int index) {
    if (index >= end_) return false;
    if (itemCount_ >= 0 || ShownItem(index)) return true;
    // An open-ended list can only learn this by asking the provider, whose cell is put back at
    // once.
    ListItem* probe = Provide(index);
    if (probe) Recycle(*probe);
    return probe;
}

int ListView::Existing(int index) {
    if (HasItem(index)) return index;
    int known = -1;
    // `known` has an item or is -1, and `end_` has none; a failed probe lowers `end_` itself. With
    // five items and index 20, the probes are 9, 4, 6 and 5, and the answer is 4.
    while (known + 1 < end_)
        if (const int middle = known + (end_ - known) / 2; HasItem(middle)) known = middle;
    return known;
}

void ListView::MoveToItem(int index, float offset) {
    if (index < 0 || (index = Existing(index)) < 0) return;
    Halt();
    target_.reset();
    if (snap) target_ = SnapTarget{index, kDefaultSnapSpeed};

    // An open-ended list may find its end in this very view; the second round keeps to it.
    for (int round = 0; round < 2; ++round) {
        position_ = range().Limit(StartOf(index) - offset);
        ShowItemsInView();
    }
}

void ListView::SnapToItem(int index, float maxSpeed) {
    if (dragging() || index < 0 || (index = Existing(index)) < 0) return;
    Halt();
    // Aiming again at the same item keeps the elapsed time, so the speed curve does not start
    // over.
    const float seconds = target_ && target_->index == index ? target_->seconds : 0;
    target_ = SnapTarget{index, maxSpeed, seconds};
}

void ListView::FinishSnap() {
    const int index = target_ ? std::min(target_->index, end_ - 1) : IndexCenteredAt(position_);
    // Cleared before the signal, so a handler can start another snap.
    target_.reset();
    if (index < 0) return;
    Halt();
    position_ = range().Limit(CenteredOn(index));
    ShowItemsInView();
    if (ListItem* item = ShownItem(index)) onSnapFinished(*this, *item);
}

void ListView::Glide() {
    const float seconds = Time::unscaledDelta();
    target_->seconds += seconds;
    const double left = range().Limit(CenteredOn(target_->index)) - position_;
    const double limit = target_->maxSpeed * (snapSpeedCurve ? std::max(0.0f, snapSpeedCurve(target_->seconds)) : 1);
    // With 100 units left the speed is 100 * 12 + 120 = 1320 a second, unless the limit is lower.
    // The constant part lets the glide arrive instead of only coming closer.
    const double step = std::min(std::abs(left) * kSnapRate + kSnapCreep, limit) * seconds;
    if (step >= std::abs(left))
        FinishSnap();
    else
        position_ += std::copysign(step, left);
}

void ListView::Update() {
    if (target_)
        Glide();
    else
        Coast();
    // The viewport may have changed size since the last snap.
    if (snap && !target_ && !dragging() && nearestIndex() >= 0) position_ = CenteredOn(nearestIndex());
    ShowItemsInView();
}

void ListView::OnBeginDrag(const PointerEvent& event) {
    target_.reset();
    Scroller::OnBeginDrag(event);
}

void ListView::OnEndDrag(const PointerEvent& event) {
    if (!dragging()) return;
    // The landing place is taken from the drag before the base class ends it; the snap has to wait
    // until after, since `SnapToItem` ignores calls during a drag.
    const int landing = IndexCenteredAt(coastingGoal());
    Scroller::OnEndDrag(event);
    if (snap && !target_) SnapToItem(landing);
}

void ListView::OnDisable() {
    // A drag cut short leaves a target behind, so a snapping list does not stay between two items.
    if (snap && dragging() && nearestIndex() >= 0) target_ = SnapTarget{nearestIndex(), kDefaultSnapSpeed};
    Scroller::OnDisable();
}

}  // namespace corvenly
