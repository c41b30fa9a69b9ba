#pragma once

#include "engine/scene/GameObject.h"

namespace corvenly {

class Text;

/// The clock of a box slot, on a child of the box. It never holds a box back: "OpenButton" shows from the start.
class CountDownTimer : public Component {
public:
    Ref<Text> countdown1text;
    int totaltime1 = 1;                   ///< seconds left; -1 once it has run out
    bool isNotCountDownComplete = false;  ///< running, or paused with time left

    /// Shows the open button at once, whatever the box's duration.
    void StartTimer(int allTime);
    /// `isFromAD` also winds the clock back for the next box.
    void StopTimer(bool isFromAD);
    void ResumeTimer();

private:
    Routine CountDown();
    void ShowOpenButton() const;

    RoutineHandle c;
};

}  // namespace corvenly
