#pragma once

#include <functional>

#include "engine/scene/GameObject.h"

namespace corvenly {

enum class eAxis { x, y, z };

/// The unit vector of an axis.
Vec3 AxisVector(eAxis axis);
/// A triangle wave that runs from 0 up to `length` and back as `t` grows; 0 for a length of 0.
float PingPong(float t, float length);

/// Base of the movers that step every frame. A mover knows nothing of the game's pause: its owner clears `isPlay`, and
/// it goes on later from where it stood. `speed` means something else in each mode:
///
/// - swing (`isSwing`): to and fro over `maxOffset` at `speed` / 10 a second;
/// - smooth (`isSmoothness`): a sine of amplitude `maxOffset` whose cycle takes `kSmoothCycle` / `speed` seconds;
/// - steady (neither): `speed` / 100 a frame.
class PoleRotateAndMoveControl : public Component {
public:
    static constexpr float kPhasePerAngle = 57.29578f;
    static constexpr float kSmoothCycle = 2 * kPi * 1000 / kPhasePerAngle;

    bool reverseDirection = false;
    eAxis axis = eAxis::x;
    float speed = 1;
    float maxOffset = 0;  ///< units of length, or degrees
    bool isPlay = true;
    bool isSwing = true;
    bool isCenter = true;  ///< the range is centred on the rest pose
    bool isSmoothness = false;
    bool isRepeat = true;  ///< no mode reads it
    float pos = 0;         ///< phase of the smooth mode, in quarter turns
    float offset = 0;      ///< running value of the swing mode
    float angle = 0;       ///< running value of the smooth mode
    Vec3 startVector3{};   ///< the rest pose: a local position or local Euler angles
    float waitTime = 0;    ///< the start delay
    float waitting = 0;    ///< how much of it has passed

    void WaittingForSeconds(std::function<void()> action, float waittime);

protected:
    virtual void Swing() = 0;
    virtual void NotSwing() = 0;
    virtual void Smoothness() = 0;

    /// 0, 0.5, 1 or 1.5 seconds, none of it waited yet.
    void DrawStartDelay();
    /// Spends this frame on the start delay, if any is left.
    bool WaitsToStart();
    void RunMode();

    /// +1, or -1 when reversed.
    float sense() const { return reverseDirection ? -1.0f : 1.0f; }
    float phase() const { return pos * kPi / 2 + angle * kPhasePerAngle; }
    // Each advances its mode by this frame and gives the displacement from the rest pose.
    float AdvanceSwing();
    float AdvanceSmooth(bool toPositiveSide);

private:
    Routine DelayFunction(std::function<void()> action, float waittime);
};

}  // namespace corvenly
