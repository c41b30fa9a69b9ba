#pragma once

#include <string>
#include <vector>

#include "engine/ui/Control.h"

namespace corvenly {

class Text;

/// One of a few options. A click opens their list, "Dropdown List", over the whole canvas, below the control or above
/// it; its rows are named "Item 0", "Item 1" and so on. A tap beside the list closes it.
class Dropdown final : public Control, public ClickHandler {
public:
    std::vector<std::string> options;
    Ref<Text> captionText;
    /// One row: its rectangle's height is the row's, its first `Text` gets the option, and a child named "Checkmark" is
    /// shown on the chosen one only.
    Template itemTemplate;
    /// Optional: the card behind the rows. It is sized to hold them.
    Template listTemplate;
    float listPadding = 16;
    Signal<int> onValueChanged;

    int value() const { return value_; }
    /// Limits the index to the options, and notifies if that changed it.
    void SetValue(int index);
    bool open() const { return bool(blocker_); }
    void Show();
    void Hide();

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override { ShowCaption(); }
    void OnDisable() override;
    void LateUpdate() override;
    void ShowCaption();
    float AddRows(GameObject& list);

    int value_ = 0;
    Ref<GameObject> blocker_;
};

}  // namespace corvenly
