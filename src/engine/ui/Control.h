#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace corvenly {

/// A widget that the player works. Its whole rectangle catches the pointer, with or without a picture. Press feedback
/// changes only how the subtree is drawn, so the object's own scale and colours stay free for tweens.
class Control : public Widget, public PressHandler {
public:
    bool interactable = true;
    float pressedScale = 1;
    Color pressedTint = kWhite;
    Color disabledTint{0.68f, 0.68f, 0.72f, 1};

    /// Running and interactable, and no canvas group above forbids it.
    bool usable() const;
    bool pressed() const { return pressed_; }
    /// The feedback as it stands now.
    float drawnScale() const;
    Color drawnTint() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override { pressed_ = false; }

private:
    /// 0 at rest, 1 fully down.
    float depth() const;

    bool pressed_ = false;
    double changedAt_ = -1;  ///< unscaled time
};

}  // namespace corvenly
