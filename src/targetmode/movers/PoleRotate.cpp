/*
 * Turns an object from the pose taken at creation, or holds it at that world rotation while its
 * parent turns.
 */
#include "targetmode/movers/PoleRotate.h"

namespace corvenly {

void PoleRotate::OnCreate() {
    startVector3 = object().localEulerAngles();
    diBanStartEuler = object().rotation();
    DrawStartDelay();
}

void PoleRotate::Update() {
    if (!isPlay) return;
    if (type == ERotateType::DiBan) {
        object().SetRotation(diBanStartEuler);
    } else if (type == ERotateType::LunTai || !WaitsToStart()) {
        RunMode();
    }
}

void PoleRotate::Swing() {
    Displace(AdvanceSwing());
}

void PoleRotate::NotSwing() {
    object().Rotate(AxisVector(axis), sense() * speed / 100);
}

void PoleRotate::Smoothness() {
    Displace(AdvanceSmooth(isStaggered));
}

void PoleRotate::Displace(float degrees) {
    // One rotation has several sets of Euler angles. While the rotation is still the one written
    // here, the angles written last are used; after a turn made elsewhere they are read afresh.
    const Vec3 current = object().localRotation() == result_ ? written_ : object().localEulerAngles();
    written_ = glm::mix(current, startVector3 + degrees, AxisVector(axis));
    object().SetLocalEulerAngles(written_);
    result_ = object().localRotation();
}

}  // namespace corvenly
