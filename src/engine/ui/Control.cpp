/*
 * Turns the time since the last press or release into a scale and a tint, worked out afresh at
 * each call, so nothing has to tick. A press needs a usable control, but a release counts
 * regardless, so one locked while held still rises.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace corvenly {
namespace {

constexpr float kSinkSeconds = 0.05f;
constexpr float kRiseSeconds = 0.12f;

}  // namespace

bool Control::usable() const {
    if (!running() || !interactable) return false;
    for (const GameObject* at = &object(); at; at = at->parent())
        if (auto* group = at->Get<CanvasGroup>(); group && group->enabled() && !group->interactable) return false;
    return true;
}

float Control::depth() const {
    const float seconds = float(Time::unscaledNow() - changedAt_);
    // Halfway up at 0.06 s after release: 1 - 0.06 / 0.12 = 0.5.
    return pressed_ ? Clamp01(seconds / kSinkSeconds) : 1 - Clamp01(seconds / kRiseSeconds);
}

float Control::drawnScale() const {
    return Lerp(1.0f, pressedScale, depth());
}

Color Control::drawnTint() const {
    return interactable ? Lerp(kWhite, pressedTint, depth()) : disabledTint;
}

void Control::OnPointerDown(const PointerEvent&) {
    if (!usable()) return;
    pressed_ = true;
    changedAt_ = Time::unscaledNow();
}

void Control::OnPointerUp(const PointerEvent&) {
    if (std::exchange(pressed_, false)) changedAt_ = Time::unscaledNow();
}

}  // namespace corvenly
