/*
 * Slides slot plates with tweens that restart each other in the opposite direction, and lets a
 * plate copy another object's pose.
 */
#include "targetmode/supports/DiBanControl.h"

#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"

namespace corvenly {

void DiBanControl::StartMove() {
    // Ends a running tween first, so that a second call, such as Start after a delayed enabling,
    // does not stack two.
    StopMove();
    MyPingPong(startPos, startPos * 0.4f);
}

void DiBanControl::StopMove() {
    if (diban.ismove) KillTweens(object());
}

void DiBanControl::MyPingPong(Vec3 from, Vec3 to) {
    if (!diban.ismove) return KillTweens(object());
    TweenLocalMove(object(), to, time).SetEase(Ease::InOutSine).OnComplete([this, from, to] { MyPingPong(to, from); });
}

Routine StartAfterDelay(Ref<DiBanControl> plate, StartDelays delays) {
    const Vec2 range = Random::Range(0.1f, 10.0f) > 3 ? delays.late : delays.early;
    co_await Seconds(Random::Range(range.x, range.y));
    plate->SetEnabled(true);
    plate->StartMove();
}

void PoleDiBan::Update() {
    if (isPos) object().SetPosition(followTrans->position());
    // Mixes per component: for axis x, x keeps its starting angle while y and z follow.
    if (isRotate) object().SetEulerAngles(glm::mix(followTrans->eulerAngles(), startEulerAngle, AxisVector(axis)));
}

}  // namespace corvenly
