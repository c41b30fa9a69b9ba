#pragma once

#include "engine/tween/Tween.h"

namespace corvenly {

/// A button that pulses once a second.
class ButtonSCALE : public Component {
public:
    /// "Start scaling". Pulses for as long as it runs: `page.StartRoutine(button->Kahishisuofang())`.
    Routine Kahishisuofang();
};

/// A button that springs up whenever it is shown.
class ButtonScale1 : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    Tween grow_;
};

}  // namespace corvenly
