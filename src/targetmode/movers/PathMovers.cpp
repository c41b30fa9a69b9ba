/*
 * Three movers that write their object's position: two step it in Update, while the staged one
 * chains tweens. There StartMove launches a tween, and EndStage runs on its completion and calls
 * StartMove again after a rest. SetDirection has to come first, since it fills the start point and
 * the stage offset.
 */
#include "targetmode/movers/PathMovers.h"

#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

namespace corvenly {

void PoleSin::Swing() {
    throw std::logic_error("the swing mode of PoleSin is not implemented");
}

void PoleSin::Update() {
    if (!isPlay) return;
    if (isSwing) return Swing();
    // By plane: the coordinate that takes the cosine, and the one that takes the sine.
    static constexpr std::pair<int, int> kCoordinates[] = {{0, 1}, {1, 0}, {0, 2}, {2, 0}, {1, 2}, {2, 1}};
    // The table follows the order of EAxisMixed. w goes with the cosine, so for yx it stretches
    // the path along y; the third coordinate keeps its current value.
    const auto [first, second] = kCoordinates[int(etype)];

    angle += Time::delta() * speed / 1000;
    const float phase = angle * PoleRotateAndMoveControl::kPhasePerAngle + pos * kPi;
    Vec3 position = object().position();
    position[first] = startVector3[first] + w * std::cos(phase);
    position[second] = startVector3[second] + h * std::sin(phase);
    object().SetPosition(position);
}

void PoleMoveStage::SetDirection() {
    const float stages = float(pauseNum + 1);
    moveTime = (time - float(pauseNum) * stages) / stages;
    Log::Error("移动时间为：{}", moveTime);
    startPos = start->position();
    endPos = end->position();
    offset = (endPos - startPos) / (reverseDirection ? -stages : stages);
}

void PoleMoveStage::StartMove() {
    if (isPlay) stage_.Kill();
    endPos = startPos + offset * AxisVector(axis) * float(nowNum);
    MyPingPong(endPos);
}

void PoleMoveStage::MyPingPong(Vec3 to) {
    if (!isPlay) return stage_.Kill();
    ++nowNum;
    stage_ = TweenMove(object(), to, moveTime).SetEase(Ease::InOutSine).OnComplete([this] { EndStage(); });
}

void PoleMoveStage::EndStage() {
    if (nowNum > pauseNum) {
        Log::Error("转向{}", nowNum);
        offset = -offset;
        nowNum = 0;
        // endPos holds the last target, so the way back is measured from the point just reached.
        std::swap(startPos, endPos);
    }
    CallLater(pauseTime, [this] { StartMove(); });
}

void PoleParabola::Start() {
    object().SetPosition(pointA->position());
    // With a negative g the last term pushes upward: g of -10 and a time of 3 add 15, which
    // gravity uses up halfway.
    speed = (pointB->position() - pointA->position()) / time - kUp * (g * time / 2);
    Gravity = {};
}

void PoleParabola::Update() {
    if (!isPlay) return;
    if (dTime >= time) {
        // Update comes here on every playing frame of the rest; the exchange lets only the first
        // one schedule Init.
        if (!std::exchange(restart, true)) CallLater(waitTime, [this] { Init(); });
        object().child(0).SetActive(false);
        return;
    }
    dTime += Time::delta();
    Gravity.y = g * dTime;
    object().Translate((speed + Gravity) * Time::delta());
}

void PoleParabola::Init() {
    restart = false;
    object().SetPosition(pointA->position());
    object().child(0).SetActive(true);
    Gravity = {};
    dTime = 0;
}

}  // namespace corvenly
