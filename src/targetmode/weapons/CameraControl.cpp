#include "targetmode/weapons/CameraControl.h"

#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "framework/save/SaveData.h"
#include "targetmode/state/GameManager.h"

namespace corvenly {
namespace {

/// Unlike `std::clamp`, this takes limits that have been set the wrong way round.
float Limited(float angle, float least, float most) {
    return std::max(least, std::min(angle, most));
}

}  // namespace

float CameraControl::degreesPerPixel() const {
    return rotSpeedScalar * SaveData::Instance().SensitivityVolume;
}

void CameraControl::FollowPointer(float seconds) {
    if (!Input::pointerHeld()) {
        currentXSpeed = currentYSpeed = 0;
    } else if (seconds > 0) {
        const Vec2 speed = Input::pointerDelta() / seconds;
        currentXSpeed = Lerp(currentXSpeed, speed.x, recoverTime * seconds);
        currentYSpeed = Lerp(currentYSpeed, speed.y, recoverTime * seconds);
    }
}

void CameraControl::Update() {
    if (GameManager::Instance().CantMoveScreen) return;
    FollowPointer(Time::delta());

    const float step = degreesPerPixel() * Time::delta();
    const float turn = ClampAngle(object().localEulerAngles().y) + step * currentXSpeed;
    const float tilt = ClampAngle(arms->localEulerAngles().x) - step * currentYSpeed;
    object().SetLocalEulerAngles({0, Limited(turn, minXValue, maxXValue), 0});
    arms->SetLocalEulerAngles({Limited(tilt, minYValue, maxYValue), 0, 0});
}

}  // namespace corvenly
