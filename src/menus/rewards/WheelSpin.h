#pragma once

namespace corvenly {

class GameObject;

/// One spin of a prize wheel. The wheel turns anticlockwise under a pointer at twelve o'clock, so its sectors run
/// clockwise from there. It slows evenly over a fixed number of frames.
class WheelSpin {
public:
    static constexpr int kSectors = 7;
    static constexpr float kSectorDegrees = 51.42f;

    int whichReward = 0;    ///< the sector that the spin ends on
    float stop = 0;         ///< the angle that it ends at, clear of that sector's borders
    float TotalZEuler = 0;  ///< the next frame's turn, in degrees

    /// Sets the wheel upright and draws where it will stop after so many whole turns.
    void Begin(GameObject& wheel, int turns);
    /// One frame's turn; false once the wheel has come to rest.
    bool Turn(GameObject& wheel);

private:
    float slowing_ = 0;
    int framesLeft_ = 0;
};

}  // namespace corvenly
