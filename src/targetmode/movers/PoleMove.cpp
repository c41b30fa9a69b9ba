/*
 * Moves an object along one axis about a rest pose, or along world x between two points. For the
 * swing and smooth modes the base class yields a displacement and Displace applies it to the pose
 * that Start or InitPos1 has taken.
 */
#include "targetmode/movers/PoleMove.h"

#include "engine/scene/Time.h"

namespace corvenly {

void PoleMove::Init() {
    DrawStartDelay();
    InitPos();
}

void PoleMove::InitPos() {
    object().SetLocalPosition(startVector3);
    angle = 0;
}

void PoleMove::InitValue() {
    DrawStartDelay();
    InitPos1();
}

void PoleMove::InitPos1() {
    angle = 0;
    startVector3 = object().localPosition();
}

void PoleMove::Start() {
    startVector3 = object().localPosition();
    DrawStartDelay();
}

void PoleMove::Update() {
    if (etype == EMoveType::Default && WaitsToStart()) return;
    if (isPlay) RunMode();
}

void PoleMove::Swing() {
    const float even = AdvanceSwing();
    // With lerpL 1 and lerpR 3 the wave runs from -1 to 3 and is 0 at offset 0; the minus turns
    // that range into 1 to -3.
    Displace(-(isStaggered ? PingPong(offset + lerpL, lerpL + lerpR) - lerpL : even));
}

void PoleMove::NotSwing() {
    object().TranslateWorld(AxisVector(axis) * (sense() * speed / 100));
}

void PoleMove::Smoothness() {
    Displace(AdvanceSmooth(isStaggered));
    sinValue = phase();
}

void PoleMove::Displace(float distance) {
    // The axis vector serves as weights of 0 and 1, so the other two coordinates keep their
    // current values.
    object().SetLocalPosition(glm::mix(object().localPosition(), startVector3 + distance, AxisVector(axis)));
}

void MoveY::SetMoveDirection(GameObject& from, GameObject& to) {
    start = from;
    end = to;
    object().SetPosition(from.position());
}

void MoveY::InitPos() {
    object().SetPosition(start->position());
    if (!moveY) moveY = object().GetInChildren<PoleMove>();
    moveY->Init();
}

void MoveY::Update() {
    if (!isPlay) return;
    // A way of 5.68 gives 2 units a second. Nothing here stops it at the end point; InitPos takes
    // it back.
    const float way = end->position().x - start->position().x;
    object().TranslateWorld(kRight * (way / kCrossingTime * Time::delta()));
}

void MoveY::Swing() {
    throw std::logic_error("the modes of MoveY are not implemented");
}

}  // namespace corvenly
