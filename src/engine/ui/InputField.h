#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Control.h"

namespace corvenly {

class Text;

/// One line of typed text. It takes the keys while it is the selected object; Enter, Escape or a press elsewhere ends
/// that.
class InputField final : public Control, public ClickHandler {
public:
    Ref<Text> textComponent;
    /// Optional; shown while the field is empty and not being edited.
    Ref<GameObject> placeholder;
    /// In characters of any script; 0 for no limit.
    int characterLimit = 0;
    Signal<const std::string&> onValueChanged;

    const std::string& text() const { return text_; }
    /// Drops control characters, broken UTF-8 and whatever is beyond the limit.
    void SetText(std::string_view text);
    bool focused() const { return focused_; }

    void OnPointerClick(const PointerEvent&) override {}

private:
    void OnEnable() override { ShowText(); }
    void OnDisable() override;
    void Update() override;
    void ReadKeys();
    void ShowText();
    void ShowCaret();

    std::string text_;
    bool focused_ = false;
    Ref<GameObject> caret_;
};

}  // namespace corvenly
