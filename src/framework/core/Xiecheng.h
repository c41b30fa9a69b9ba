#pragma once

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"

namespace corvenly {

/// "Coroutine". A developer's aid which shows that a routine that stops itself runs on to its next wait.
class Xiecheng : public Component {
private:
    void Start() override { StartRoutine(xiecheng()); }

    Routine xiecheng() {
        Log::Info("1");
        StopAllRoutines();
        Log::Info("2");
        co_await Seconds(0.1f);
    }
};

}  // namespace corvenly
