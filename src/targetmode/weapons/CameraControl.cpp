/*
 * Each frame turns the rig and tilts its arms by the pointer's drag, unless the game holds the
 * screen still.
 */
#include "targetmode/weapons/CameraControl.h"

#include "core/state/GameManager.h"
#include "engine/scene/Time.h"
#include "framework/save/SaveData.h"

namespace corvenly {

float CameraControl::degreesPerPixel() const {
    return rotSpeedScalar * SaveData::Instance().SensitivityVolume;
}

void CameraControl::Update() {
    if (GameManager::Instance().CantMoveScreen) return;
    FollowPointer();

    const float step = degreesPerPixel() * Time::delta();
    const float turn = ClampAngle(object().localEulerAngles().y) + step * currentXSpeed;
    // Subtracted because the tilt is negative upwards, so a positive currentYSpeed raises the
    // arms.
    const float tilt = ClampAngle(arms->localEulerAngles().x) - step * currentYSpeed;
    object().SetLocalEulerAngles({0, Limited(turn, minXValue, maxXValue), 0});
    arms->SetLocalEulerAngles({Limited(tilt, minYValue, maxYValue), 0, 0});
}

}  // namespace corvenly
