/*
 * Sets the default press look and passes clicks on while usable.
 */
#include "engine/ui/Button.h"

namespace corvenly {

Button::Button() {
    pressedScale = 0.94f;
    pressedTint = kWhite.Shaded(0.9f);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (usable()) onClick();
}

}  // namespace corvenly
