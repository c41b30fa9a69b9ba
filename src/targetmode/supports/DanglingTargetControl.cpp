/*
 * Moves a hanging target back and forth in x and about z by adding the record's speeds to two
 * running counters each frame and folding them with PingPong. TargetInit and SetMoveDistance
 * supply the start pose and bounds that the frame updates work from.
 */
#include "targetmode/supports/DanglingTargetControl.h"

#include "targetmode/movers/PoleRotateAndMoveControl.h"

namespace corvenly {

void DanglingTargetControl::TargetInit() {
    startTargetPos = object().position();
    startTargetEuler = object().localEulerAngles();
}

void DanglingTargetControl::SetMoveDistance() {
    startTargetPos = object().position();
    const GameObject& point = *object().parent();
    // The parent needs a sibling on both sides, as its index minus one and plus one are looked up.
    const auto halfWayTo = [&](int step) {
        return std::abs(point.parent()->child(point.siblingIndex() + step).position().x - point.position().x) / 2;
    };
    lerpValueL = -halfWayTo(-1);
    lerpValueR = halfWayTo(1);
}

void DanglingTargetControl::Update() {
    if (std::exchange(_target.ishit, false)) return;
    if (_target.ismove) TargetMove();
    if (_target.isswing) TargetSwing();
}

void DanglingTargetControl::TargetMove() {
    targetX += directionMove ? -_target.moveSpeed : _target.moveSpeed;
    // Equal bounds leave no room to slide, so the record's flag is cleared before PingPong would
    // get a length of 0.
    _target.ismove = lerpValueL != lerpValueR;
    if (!_target.ismove) return;
    Vec3 position = object().position();
    position.x = startTargetPos.x - (PingPong(targetX - lerpValueL, lerpValueR - lerpValueL) + lerpValueL);
    object().SetPosition(position);
}

void DanglingTargetControl::TargetSwing() {
    constexpr float kReach = 10;  // degrees to either side
    targetRot += directionRotate ? -_target.rotateSpeed : _target.rotateSpeed;
    Vec3 angles = object().localEulerAngles();
    // Adding kReach first makes a counter of 0 give no tilt; 15 folds from 25 to 15 and gives 5
    // degrees.
    angles.z = startTargetEuler.z + PingPong(targetRot + kReach, 2 * kReach) - kReach;
    object().SetEulerAngles(angles);
}

}  // namespace corvenly
