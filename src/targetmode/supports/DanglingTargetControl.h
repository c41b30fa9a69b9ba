#pragma once

#include "framework/core/GameObjectPool.h"
#include "targetmode/levels/LevelInfo.h"

namespace corvenly {

/// Slides and swings one hanging target by its plan record. No shipped template carries it.
class DanglingTargetControl : public Component, public IReset {
public:
    void SetTarget(const DanglingTarget& target) { _target = target; }
    DanglingTarget& GetTarget() { return _target; }
    /// Takes the present pose as the start.
    void TargetInit();
    /// Lets it slide half the way to the hanging points on either side.
    void SetMoveDistance();
    void SetDirectionMove(bool reverse) { directionMove = reverse; }
    void SetDirectionRotate(bool reverse) { directionRotate = reverse; }
    /// A hit changes nothing here; the record's `ishit` makes it skip a frame.
    void TargetOnHit() {}
    void ResetStatus() override { Log::Info("进行复位"); }

private:
    void Update() override;
    void TargetMove();
    void TargetSwing();

    DanglingTarget _target;
    Vec3 startTargetPos{};
    Vec3 startTargetEuler{};
    float targetX = 0, targetRot = 0;
    float lerpValueL = 0, lerpValueR = 0;
    bool directionMove = false, directionRotate = false;
};

}  // namespace corvenly
