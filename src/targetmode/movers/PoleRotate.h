#pragma once

#include "targetmode/movers/PoleRotateAndMoveControl.h"

namespace corvenly {

/// `Default` waits its start delay; `DiBan` (slot plate) holds the world rotation it had at creation; `LunTai` (wheel)
/// turns at once.
enum class ERotateType { Default, DiBan, LunTai };

/// Turns its object about one of its own axes. It takes its rest pose and draws its start delay at creation, and the
/// delay runs down only while it plays.
class PoleRotate : public PoleRotateAndMoveControl {
public:
    ERotateType type = ERotateType::Default;
    Quat diBanStartEuler = kNoRotation;
    bool isStaggered = false;  ///< a smooth range that is not centred lies on the positive side

    void Init() { DrawStartDelay(); }

private:
    void OnCreate() override;
    void Update() override;
    void Swing() override;
    void NotSwing() override;
    void Smoothness() override;
    void Displace(float degrees);

    /// The angles last written and the rotation they gave, which reads back differently once x passes a quarter turn.
    Vec3 written_{};
    Quat result_ = kNoRotation;
};

}  // namespace corvenly
