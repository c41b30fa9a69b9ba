/*
 * Tweens objects through the world, one move at a time. PoleTweenMove chains itself: a finished
 * move starts a pause, and the end of the pause puts the object back at A and starts the next
 * move. PoleRun checks its clocks in each fixed step, while the course movers wait to be given two
 * points and then to be told to move.
 */
#include "targetmode/movers/TweenMovers.h"

#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace corvenly {

void PoleTweenMove::Start() {
    isStart = true;
    nowNum = 0;
    Init();
}

void PoleTweenMove::FixedUpdate() {
    if (!isStart) return;
    time += Time::fixedStep();
    if (time < waitTime) return;
    isStart = false;
    StartMove();
}

void PoleTweenMove::Init() {
    object().SetPosition(A->position());
}

void PoleTweenMove::StartMove() {
    ++nowNum;
    TweenMove(object(), B->position(), moveTime).SetEase(Ease::InOutSine).OnComplete([this] { WaitTime(); });
}

void PoleTweenMove::WaitTime() {
    // With num at 3, moves 1 and 2 are followed by interval and move 3 by waitTime.
    const bool burstGoesOn = nowNum < num;
    if (!burstGoesOn) nowNum = 0;
    StartRoutine(DelayFunction(burstGoesOn ? interval : waitTime));
}

Routine PoleTweenMove::DelayFunction(float pause) {
    if (waitting) waitting();
    co_await Seconds(pause);
    Init();
    StartMove();
    if (waitted) waitted();
}

void PoleRun::FixedUpdate() {
    if (!isPlay) return;
    const double clock = Time::fixedNow() + temptime;
    if (clock > pingPongTime + float(timer)) {
        // Whole seconds keep a tick's overshoot out of the next turn: with pingPongTime at 1, a
        // turn at 1.02 stores 1, so the next is due after 2, not 2.02.
        timer = int(clock);
        reverseDirection = !reverseDirection;
    }
    proTime += Time::fixedStep();
    if (proTime - NextTime < intervalTime + pauseTime) return;
    const Vec3 step = AxisVector(axis) * (reverseDirection ? -speed : speed) / 10.0f;
    TweenMove(object(), object().position() + step, intervalTime);
    NextTime = proTime;
}

void CourseMover::SetMoveDirection(GameObject& from, GameObject& to) {
    start = from;
    end = to;
    InitPos();
}

void IntermittentMove::Init(float stepSeconds, float pauseSeconds, int stops) {
    moveTime = stepSeconds;
    pauseTime = pauseSeconds;
    pauseNum = stops;
}

void IntermittentMove::SetMoveDirection(GameObject& from, GameObject& to) {
    startPos = from.position();
    // Needs pauseNum from Init: a course 12 long with 3 stops gives steps of 3.
    movePos = (to.position() - startPos) / float(pauseNum + 1);
    CourseMover::SetMoveDirection(from, to);
}

void IntermittentMove::Move() {
    TweenMove(object(), object().position() + movePos, moveTime);
}

void TargetCastMove::Init(float throwSeconds, float pauseSeconds) {
    moveTime = throwSeconds;
    pauseTime = pauseSeconds;
}

void TargetCastMove::Move() {
    TweenMove(object(), end->position(), moveTime - Time::delta());
    GameObject& load = object().child(0);
    // Child 0 is held by reference and must outlive the rise. With moveTime at 1 it takes about
    // 0.5 up and 2 down.
    const auto sink = [&load, seconds = moveTime * 2] {
        TweenMoveY(load, load.position().y - 1, seconds - Time::delta()).SetEase(Ease::OutExpo);
    };
    TweenMoveY(load, load.position().y + 1, moveTime / 2 - Time::delta()).SetEase(Ease::OutQuart).OnComplete(sink);
}

}  // namespace corvenly
