#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace corvenly {

/// Drag aiming, on the root of a weapon rig: turns the rig and tilts its arms while the pointer is held.
class CameraControl : public Component {
public:
    Ref<GameObject> arms;  ///< the child that tilts
    // Limits in degrees: x is the rig's turn, y the arms' tilt, which is negative upwards.
    float minXValue = -30, maxXValue = 30;
    float minYValue = 0, maxYValue = 0;
    float rotSpeedScalar = 0.1f;                 ///< degrees for each pixel of drag, at a sensitivity of 1
    float recoverTime = 0;                       ///< how fast the drag speed follows the pointer, per second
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
    /// With the player's sensitivity.
    float degreesPerPixel() const;

private:
    void Update() override;
    void FollowPointer(float seconds);
};

}  // namespace corvenly
