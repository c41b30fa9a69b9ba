/*
 * Opens a list of options as a subtree of the canvas, under a full-size blocker button that closes
 * it when tapped outside the list. `Show` builds everything anew from the templates, and `Hide`
 * drops the blocker together with the list and rows below it. `blocker_` doubles as the open flag,
 * so a second `Show` does nothing.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Text.h"

namespace corvenly {

void Dropdown::SetValue(int index) {
    // With no options the upper bound is max(0, -1) = 0, so the value becomes 0 and the caption
    // stays as it is.
    index = std::clamp(index, 0, std::max(0, int(options.size()) - 1));
    const bool changed = index != std::exchange(value_, index);
    ShowCaption();
    if (changed) onValueChanged(index);
}

void Dropdown::ShowCaption() {
    if (captionText && value_ < int(options.size())) captionText->SetText(options[size_t(value_)]);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (usable()) Show();
}

void Dropdown::Show() {
    auto* canvas = object().GetInParent<Canvas>();
    if (open() || !canvas) return;

    blocker_ = canvas->object().AddChild("Blocker");
    RectOf(*blocker_).Stretch();
    auto& outside = blocker_->Add<Button>();
    outside.pressedScale = 1;
    outside.pressedTint = kWhite;
    outside.onClick.Add(*this, [this] { Hide(); });

    GameObject& list = listTemplate ? Instantiate(listTemplate, blocker_.get()) : blocker_->AddChild("");
    list.SetName("Dropdown List");
    RectTransform& card = RectOf(list).SetPivot(Anchor::kTop);
    const float height = AddRows(list);

    // The list stands on the canvas, so it goes where the control stands before the canvas mirrors both.
    const Rect control = MirrorOver(list, canvas).Bounds(ScreenRect(rectTransform()));
    // A list 300 high does not fit below a control spanning y 200 to 280, so its top goes to 280 +
    // 300 = 580, capped at the screen's top.
    const float top = control.min.y >= height ? control.min.y : std::min<float>(control.max.y + height, kScreenHeight);
    card.Place(Anchor::kBottomLeft, {control.center().x, top}, {control.size().x, height});
}

/// Returns the height of the list.
float Dropdown::AddRows(GameObject& list) {
    float depth = listPadding;
    for (int i = 0; i < int(options.size()); ++i) {
        GameObject& row = Instantiate(itemTemplate, &list);
        row.SetName("Item " + std::to_string(i));
        row.SetActive(true);
        if (auto* label = row.GetInChildren<Text>()) label->SetText(options[size_t(i)]);
        if (GameObject* mark = row.Find("Checkmark")) mark->SetActive(i == value_);
        row.GetOrAdd<Button>().onClick.Add(*this, [this, i] {
            // Closing comes first, so listeners to `onValueChanged` find `open()` false.
            Hide();
            SetValue(i);
        });

        RectTransform& rectangle = RectOf(row);
        const float height = rectangle.height();
        rectangle.SetAnchors(Anchor::kTopLeft, Anchor::kTopRight).SetPivot(Anchor::kTop);
        rectangle.SetSizeDelta({-2 * listPadding, height}).SetAnchoredPosition({0, -depth});
        depth += height;
    }
    // Three rows of 100 with padding 16 start at depths 16, 116 and 216, and give 316 + 16 = 332.
    return depth + listPadding;
}

void Dropdown::Hide() {
    if (!blocker_) return;
    blocker_->SetActive(false);
    Destroy(std::exchange(blocker_, nullptr));
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Hide();
}

void Dropdown::LateUpdate() {
    // The list hangs from the canvas, so shrinking a parent of the control to 0 would otherwise
    // leave it standing.
    if (open() && object().worldScale().x == 0) Hide();
}

}  // namespace corvenly
