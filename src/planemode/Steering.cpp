/*
 * Turns the pointer's drag into motion. The drag controls call `FollowPointer` first, then scale
 * the current speeds to the frame in `StepAt`. On release the plane stores its speeds and coasts
 * on them until it is steered again. `FollowHand` uses no speeds: it holds the plane at a fixed
 * offset from the pointer.
 */
#include "planemode/Steering.h"

#include "engine/physics3d/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prelude.h"
#include "engine/ui/Pointer.h"
#include "planemode/SpwanSCENE.h"

namespace corvenly {

void DragSlide::Start() {
    MoveSpeedScalar = 5;
    rotSpeedScalar = 5;
    minXValue = -30;
    maxXValue = 30;
}

Vec3 DragSlide::StepAt(Vec2 speed) const {
    return {speed * (Time::delta() * MoveSpeedScalar), 0};
}

void FlyControl::Start() {
    DragSlide::Start();
    minXValue = -60;
    maxXValue = 60;
}

void FlyControl::Update() {
    const bool onPanel = PressOnUi();
    if (Input::pointerHeld() && !onPanel)
        Steer();
    else if (isHandUp)
        Glide();

    if (!Input::pointerReleased() || onPanel) return;
    isHandUp = true;
    handUpFlyGuanxingJISHI = 0;
    // Kept apart because `Glide` zeroes the current speeds each frame.
    tempCurrentShuipingSUDU = currentXSpeed;
    tempCurrentChuizhiSUDU = currentYSpeed;
}

void FlyControl::Steer() {
    isHandUp = false;
    FollowPointer();
    object().Translate(StepAt({currentXSpeed, currentYSpeed}));

    const float turn = -rotSpeedScalar * Time::delta();
    object().Rotate(kForward, turn * currentXSpeed);
    object().Rotate(kRight, turn * currentYSpeed);
    // The two turns about the plane's own axes also build up yaw, so y is set back to 0 while x
    // and z are held to the limits.
    const Vec3 angles = object().localEulerAngles();
    const auto limited = [this](float angle) { return Limited(ClampAngle(angle), minXValue, maxXValue); };
    object().SetLocalEulerAngles({limited(angles.x), 0, limited(angles.z)});
}

void FlyControl::Glide() {
    constexpr float kGlideSeconds = 1.3f;
    object().SetLocalRotation(glm::slerp(object().localRotation(), Euler(10, 0, 0), Clamp01(Time::delta())));
    handUpFlyGuanxingJISHI += Time::delta();
    // Falls smoothly from 1 to 0: half the speed is left at 0.65 s, none from 1.3 s on.
    const float left = 1 - glm::smoothstep(0.0f, kGlideSeconds, handUpFlyGuanxingJISHI);
    const Vec3 step = StepAt({tempCurrentShuipingSUDU, tempCurrentChuizhiSUDU}) * left;
    object().Translate(step);
    currentXSpeed = currentYSpeed = 0;
}

void CameraFollowControl::Update() {
    if (!SpwanSCENE::instance->isGameStart) return;
    FollowPointer();
    object().Translate(StepAt({currentXSpeed, currentYSpeed}));
}

void FollowHand::Update() {
    if (Input::pointerReleased()) tarch = false;
    if (!Input::pointerHeld() || PressOnUi()) return;
    const ViewRay ray = maincamera->ScreenPointToRay(Input::pointer());
    const auto hit = Physics::Raycast(ray.origin, ray.direction, 100000, MaskOf({kGrabName}));
    if (!hit || hit->collider->tag() != kGrabName) return;

    const Vec3 position = object().position();
    const float depth = position.x - maincamera->object().position().x;
    const Vec3 handWorldPos = maincamera->ScreenToWorldPoint({Input::pointer(), depth});
    // Set only as the grab begins, so the plane doesn't jump to the pointer. Grabbed at y 3 with
    // the plane at 2, the offset is 1, and a hand at 5 puts the plane at 4.
    if (!std::exchange(tarch, true)) OFFSET = handWorldPos - position;
    object().SetPosition({position.x, handWorldPos.y - OFFSET.y, handWorldPos.z - OFFSET.z});
}

}  // namespace corvenly
