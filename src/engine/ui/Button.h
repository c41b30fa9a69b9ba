/*
 * Pairs the press feedback of `Control` with a signal for completed clicks.
 */
#pragma once

#include "engine/ui/Control.h"

namespace corvenly {

class Button final : public Control, public ClickHandler {
public:
    Button();

    Signal<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace corvenly
