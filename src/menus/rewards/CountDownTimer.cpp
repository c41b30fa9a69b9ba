/*
 * Counts a slot's remaining seconds down in a routine; starting the timer merely shows the open
 * button, and only resuming it sets the clock going.
 */
#include "menus/rewards/CountDownTimer.h"

#include "engine/platform/Log.h"
#include "engine/ui/Text.h"

namespace corvenly {

void CountDownTimer::StartTimer(int) {
    ShowOpenButton();
}

void CountDownTimer::StopTimer(bool isFromAD) {
    c.Stop();
    if (isFromAD) totaltime1 = 1;
    isNotCountDownComplete = !isFromAD && totaltime1 > 0;
}

void CountDownTimer::ResumeTimer() {
    // Ends any earlier routine first, so that two never take seconds off the same clock.
    StopTimer(false);
    c = StartRoutine(CountDown());
}

Routine CountDownTimer::CountDown() {
    isNotCountDownComplete = true;
    // Zero still gets its own second: from 1 the clock shows 00:00:01, then 00:00:00, and ends at
    // -1.
    while (totaltime1 >= 0) {
        countdown1text->SetText(
            fmt::format("{:02}:{:02}:{:02}", totaltime1 / 3600, totaltime1 / 60 % 60, totaltime1 % 60));
        co_await Seconds(1);
        --totaltime1;
        Log::Info("{}__________________", totaltime1);
    }
    isNotCountDownComplete = false;
    ShowOpenButton();
}

void CountDownTimer::ShowOpenButton() const {
    object().parent()->At("OpenButton").SetActive(true);
}

}  // namespace corvenly
