#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace corvenly {

/// What drag aiming, drag steering and drag panning share: a smoothed drag speed and limits for two angles.
class DragControl : public Component {
public:
    float minXValue = -30, maxXValue = 30;  ///< degrees
    float minYValue = 0, maxYValue = 0;
    float rotSpeedScalar = 0.1f;                 ///< degrees for each pixel of drag
    float recoverTime = 0.5f;                    ///< how fast the drag speed follows the pointer, per second
    float currentXSpeed = 0, currentYSpeed = 0;  ///< pixels a second

    // Each throws for a text that is not a number.
    void SetRecoverSpeed(const std::string& str) { recoverTime = std::stof(str); }
    void SetMinXValue(const std::string& str) { minXValue = std::stof(str); }
    void SetMaxXValue(const std::string& str) { maxXValue = std::stof(str); }
    void SetMinYValue(const std::string& str) { minYValue = std::stof(str); }
    void SetMaxYValue(const std::string& str) { maxYValue = std::stof(str); }
    void SetMoveScale(const std::string& str) { rotSpeedScalar = std::stof(str); }

    /// Reads an angle of 0..360 as -180..180.
    static float ClampAngle(float angle) { return angle > 180 ? angle - 360 : angle; }

protected:
    /// One frame of smoothing. The speeds are 0 without a press or with one on a panel, and hold in a frame of no
    /// duration.
    void FollowPointer();
    /// Unlike `std::clamp`, this takes limits that have been set the wrong way round.
    static float Limited(float angle, float least, float most) { return std::max(least, std::min(angle, most)); }
};

}  // namespace corvenly
