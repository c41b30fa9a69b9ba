#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace corvenly {

class Text;

/// A banner that slides in from the left, stays a moment and slides out to the right.
class SlidingBanner : public Component {
public:
    /// Takes it off the screen at once; what would have followed does not.
    void Cancel();

protected:
    void Cross(float slideSeconds, float staySeconds, std::function<void()> then);
};

/// The level's number. When it has gone the level is built.
class StageNotice : public SlidingBanner {
public:
    Ref<Text> stage;

    void ShowMissionNotice();
};

/// The mission, which starts a ball level.
class MissionNOTICE : public SlidingBanner {
public:
    Ref<StageNotice> stageNotice;

    void ShowMissionNotice();
};

}  // namespace corvenly
