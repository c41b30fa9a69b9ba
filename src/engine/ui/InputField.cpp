/*
 * Edits one line of text from the keys typed each frame. `Update` reads keys for a field that
 * already had the focus, then works out the focus afresh and blinks the caret. Typed and
 * programmatic changes both pass through `SetText`, which filters the text, shows it and signals
 * the change.
 */
#include "engine/ui/InputField.h"

#include <glib.h>

#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace corvenly {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 4;

std::string Typeable(std::string_view text, int limit) {
    std::string kept;
    for (int count = 0; !text.empty() && (limit <= 0 || count < limit);) {
        // GLib answers broken or incomplete UTF-8 with values that fail validation; one byte is
        // then skipped and reading resumes. Only kept characters count towards the limit: "a\nbcd"
        // with limit 3 gives "abc".
        const gunichar character = g_utf8_get_char_validated(text.data(), gssize(text.size()));
        const bool valid = g_unichar_validate(character);
        const size_t length = valid ? size_t(g_unichar_to_utf8(character, nullptr)) : 1;
        if (valid && !g_unichar_iscntrl(character)) {
            kept += text.substr(0, length);
            ++count;
        }
        text.remove_prefix(length);
    }
    return kept;
}

std::string WithoutLastCharacter(const std::string& text) {
    const char* last = g_utf8_find_prev_char(text.data(), text.data() + text.size());
    return last ? std::string(text.data(), last) : "";
}

}  // namespace

void InputField::SetText(std::string_view text) {
    std::string kept = Typeable(text, characterLimit);
    // Compared after filtering, so typing into a full field signals nothing.
    if (kept == text_) return;
    text_ = std::move(kept);
    ShowText();
    onValueChanged(text_);
}

void InputField::Update() {
    // Comes before the focus is worked out, so that Enter or Escape ends the focus in this same
    // frame.
    if (focused_) ReadKeys();
    const bool focused = SelectedObject() == &object() && usable() && object().worldScale().x != 0;
    if (focused != std::exchange(focused_, focused)) ShowText();
    if (focused) Input::TakeTyping(ScreenRect(rectTransform()).min);
    ShowCaret();
}

void InputField::ReadKeys() {
    for (std::string_view typed = Input::typedText(); !typed.empty();) {
        // Runs are split at backspaces: "ab\bc" appends "ab", removes "b", then appends "c", with
        // a `SetText` for each step.
        const size_t length = std::min(typed.find('\b'), typed.size());
        SetText(length == 0 ? WithoutLastCharacter(text_) : text_ + std::string(typed.substr(0, length)));
        typed.remove_prefix(std::max<size_t>(length, 1));
    }
    if (Input::KeyPressed(Key::Enter) || Input::KeyPressed(Key::Escape)) SetSelectedObject(nullptr);
}

void InputField::OnDisable() {
    Control::OnDisable();
    focused_ = false;
    if (SelectedObject() == &object()) SetSelectedObject(nullptr);
}

void InputField::ShowText() {
    if (textComponent) textComponent->SetText(text_);
    if (placeholder) placeholder->SetActive(text_.empty() && !focused_);
}

void InputField::ShowCaret() {
    const bool lit = focused_ && textComponent && std::fmod(Time::unscaledNow(), kBlinkSeconds) < kBlinkSeconds * 0.6;
    if (caret_) caret_->SetActive(lit);
    if (!lit) return;

    if (!caret_) caret_ = textComponent->object().AddChild("Caret");
    auto& bar = caret_->GetOrAdd<Image>();
    bar.color = textComponent->color;
    const Vec2 align = textComponent->style.align;
    const Vec2 size = textComponent->drawnSize();
    // Measured from the text's anchor: a text 100 wide puts the bar at 104 when aligned left, at
    // 54 when centred.
    const Vec2 end{size.x * (1 - align.x) + kCaretWidth, size.y * (0.5f - align.y)};
    bar.rectTransform().Place(align, end, {kCaretWidth, size.y});
}

}  // namespace corvenly
