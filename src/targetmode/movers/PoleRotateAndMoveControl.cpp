/*
 * Supplies the waves, time steps and start delay that the movers share; a subclass turns the
 * displacement into a position or an angle.
 */
#include "targetmode/movers/PoleRotateAndMoveControl.h"

#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace corvenly {

Vec3 AxisVector(eAxis axis) {
    return Vec3(axis == eAxis::x, axis == eAxis::y, axis == eAxis::z);
}

float PingPong(float t, float length) {
    if (length <= 0) return 0;
    const float lap = 2 * length;
    // The floor folds negative t as well: for length 4, t of -1 becomes 7 and gives 1. The clamp
    // absorbs rounding at the ends of the lap.
    return length - std::abs(std::clamp(t - lap * std::floor(t / lap), 0.0f, lap) - length);
}

void PoleRotateAndMoveControl::WaittingForSeconds(std::function<void()> action, float waittime) {
    StartRoutine(DelayFunction(std::move(action), waittime));
}

Routine PoleRotateAndMoveControl::DelayFunction(std::function<void()> action, float waittime) {
    co_await Seconds(waittime);
    action();
}

void PoleRotateAndMoveControl::DrawStartDelay() {
    waitTime = 0.5f * float(Random::Range(0, 4));
    waitting = 0;
}

bool PoleRotateAndMoveControl::WaitsToStart() {
    if (waitting >= waitTime) return false;
    waitting += Time::delta();
    return true;
}

void PoleRotateAndMoveControl::RunMode() {
    // isSwing wins and is on by default, so the smooth mode needs it cleared.
    if (isSwing) {
        Swing();
    } else if (isSmoothness) {
        Smoothness();
    } else {
        NotSwing();
    }
}

float PoleRotateAndMoveControl::AdvanceSwing() {
    offset += sense() * speed * Time::delta() / 10;
    const float half = isCenter ? maxOffset / 2 : 0;
    // The shift by half puts offset 0 at the rest pose: with maxOffset 10, a centred range is -5
    // to 5.
    return PingPong(offset - half, maxOffset) - half;
}

float PoleRotateAndMoveControl::AdvanceSmooth(bool toPositiveSide) {
    angle -= sense() * speed * Time::delta() / 1000;
    const float displacement = maxOffset * std::sin(phase());
    if (isCenter) return displacement;
    // For maxOffset 10 the distance runs from 0 to 20 and is 10 when the sine is 0.
    return std::abs(displacement + maxOffset) * (toPositiveSide ? 1.0f : -1.0f);
}

}  // namespace corvenly
