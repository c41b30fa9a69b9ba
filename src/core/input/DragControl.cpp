/*
 * Turns the pointer's movement into a smoothed drag speed, one call a frame.
 */
#include "core/input/DragControl.h"

#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Pointer.h"

namespace corvenly {

void DragControl::FollowPointer() {
    const float seconds = Time::delta();
    if (!Input::pointerHeld() || PressOnUi()) {
        currentXSpeed = currentYSpeed = 0;
    } else if (seconds > 0) {
        const Vec2 speed = Input::pointerDelta() / seconds;
        // With recoverTime 0.5, a frame of 0.02 seconds covers 0.01 of the gap.
        currentXSpeed = Lerp(currentXSpeed, speed.x, recoverTime * seconds);
        currentYSpeed = Lerp(currentYSpeed, speed.y, recoverTime * seconds);
    }
}

}  // namespace corvenly
