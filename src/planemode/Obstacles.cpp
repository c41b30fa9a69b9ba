/*
 * Moves the pillars of the flight course and recycles its segments. A subclass picks the axis, leg
 * time and number of swings, and PlayMove carries out each swing.
 */
#include "planemode/Obstacles.h"

#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "planemode/SpwanSCENE.h"

namespace corvenly {

float PierMover::side() const {
    if (moveType != MoveType::leftRight) return 0;
    return float(startMoveDIR == StartMoveDIR::left) - float(startMoveDIR == StartMoveDIR::right);
}

Routine PierMover::PlayMove() {
    constexpr float kReach = 50;
    if (side() != 0) {
        // Replaces only the coordinate along the axis. From (3, 2, -4) with axis (0, 0, 1) and
        // side -1, the far point is (3, 2, -54).
        const Vec3 far = startPos * (1.0f - axis_) + axis_ * (side() * kReach);
        KillTweens(object());  // the last swing's way back may have a frame to go
        TweenLocalMove(object(), far, tweentTime).SetEase(Ease::Linear).OnComplete([this] {
            TweenLocalMove(object(), startPos, tweentTime).SetEase(Ease::Linear);
        });
    }
    co_await Seconds(2 * tweentTime);
}

Routine PierMover::Repeat(int swings) {
    for (int i = 0; i < swings; ++i) co_await PlayMove();
}

void MovePier::OnCreate() {
    PierMover::OnCreate();
    tweentTime = Random::Range(5.0f, 10.0f);
}

void MovePier::Start() {
    StartRoutine(Repeat(100'000'000));
}

void JiguangPierMove::Start() {
    // Draws 0 to 99, so ten of the hundred values start the swing.
    if (Random::Range(0, 100) <= 9) StartRoutine(Repeat(2));
}

float JiguangPierMove::side() const {
    if (moveType != MoveType::upDown) return PierMover::side();
    return float(startMoveDIR == StartMoveDIR::up) - float(startMoveDIR == StartMoveDIR::down);
}

void CourseSegment::Update() {
    if (SpwanSCENE::instance->FollowCamera->object().position().x < object().position().x + length) return;
    GameObjectPool::Instance().CloseGameObjectImmediately(object());
}

void CourseSegment::ResetStatus() {
    if (body) {
        // Destroy takes effect only at the end of the frame, so the old body is hidden at once and
        // does not overlap the new one.
        body->SetActive(false);
        Destroy(*body);
    }
    body = Instantiate(bodyLook, &object());
}

}  // namespace corvenly
