/*
 * Two flags drop repeated events, and pausing and resuming send the focus notices themselves.
 */
#include "engine/platform/AppPresence.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Engine.h"

namespace corvenly {

void AppPresence::SetMinimised(bool minimised) {
    if (minimised == paused_) return;
    // Focus must go before paused_ is set, since SetFocused does nothing during a pause.
    if (minimised) SetFocused(false);
    paused_ = minimised;
    Engine::Current().NotifyPause(minimised);
    if (minimised)
        Service<AudioSystem>().Hold();
    else
        SetFocused(true);
}

void AppPresence::SetFocused(bool focused) {
    if (paused_ || focused == focused_) return;
    focused_ = focused;
    Engine::Current().NotifyFocus(focused);
}

}  // namespace corvenly
