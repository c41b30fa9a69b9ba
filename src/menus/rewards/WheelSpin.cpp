#include "menus/rewards/WheelSpin.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"

namespace corvenly {
namespace {

constexpr int kFrames = 199;
constexpr float kBorderDegrees = 3;

}  // namespace

void WheelSpin::Begin(GameObject& wheel, int turns) {
    wheel.SetLocalEulerAngles(Vec3(0));
    whichReward = Random::Range(0, kSectors);
    const float start = float(whichReward) * kSectorDegrees;
    stop = Random::Range(start + kBorderDegrees, start + kSectorDegrees - kBorderDegrees);
    // The frames' turns fall evenly to nothing, so they add up to the first one times (kFrames + 1) / 2.
    TotalZEuler = (stop + 360 * float(turns)) * 2 / (kFrames + 1);
    slowing_ = TotalZEuler / kFrames;
    framesLeft_ = kFrames;
}

bool WheelSpin::Turn(GameObject& wheel) {
    wheel.Rotate({0, 0, TotalZEuler});
    TotalZEuler -= slowing_;
    return --framesLeft_ > 0;
}

}  // namespace corvenly
