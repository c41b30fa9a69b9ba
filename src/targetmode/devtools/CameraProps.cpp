/*
 * Moves two kinds of camera for looking round. `PlayerControl` notes the button and pointer in
 * `Update`, then turns and walks in `FixedUpdate`; it keeps its own angles, which `CaptureInput`
 * reads from the object. `OrbiCamera` swings a stored offset around its target.
 */
#include "targetmode/devtools/CameraProps.h"

#include "engine/platform/Input.h"
#include "engine/scene/Prelude.h"

namespace corvenly {
namespace {

// Drops the height and restores length 1, so looking up or down doesn't slow the walk.
Vec3 Flattened(Vec3 direction) {
    return Normalized(direction * Vec3(1, 0, 1));
}

}  // namespace

void PlayerControl::CaptureInput() {
    m_eulerX = object().eulerAngles().x;
    m_eulerY = object().eulerAngles().y;
    isMove = true;
}

void PlayerControl::OnAppFocus(bool focused) {
    // Focus restores movement but not the button, which must be pressed again.
    if (focused)
        isMove = true;
    else
        ReleaseInput();
}

void PlayerControl::Update() {
    preMousePosition = Input::pointer();
    if (Input::pointerPressed()) isLeftMouseDown = true;
    if (Input::pointerReleased()) isLeftMouseDown = false;
}

void PlayerControl::FixedUpdate() {
    if (!isMove) return;
    if (isLeftMouseDown && isRotate) {
        // At `lookSpeed` 10, a pointer 50 pixels further right turns the view by 5 degrees.
        const Vec2 turn = (Input::pointer() - preMousePosition) * playerInfo.lookSpeed / 100.0f;
        m_eulerX = std::fmod(m_eulerX - turn.y, 360.0f);
        m_eulerY = std::fmod(m_eulerY + turn.x, 360.0f);
        object().SetEulerAngles({m_eulerX, m_eulerY, 0});
    }
    const float speed = Input::KeyHeld(Key::LeftShift) ? playerInfo.sprintSpeed : playerInfo.moveSpeed;
    const Vec3 way = Flattened(object().forward()) * Input::Axis("Vertical") +
                     Flattened(object().right()) * Input::Axis("Horizontal");
    object().TranslateWorld(way * speed * Time::delta());
}

void OrbiCamera::Start() {
    _rotY = object().eulerAngles().y;
    _offset = Target->position() - object().position();
}

void OrbiCamera::Update() {
    const float keys = Input::Axis("Horizontal");
    _rotY += (keys != 0 ? keys : Input::Axis("Mouse X") * 3) * rotSpeed;
    // The turn about y keeps the offset's length and height, so the camera stays as far from the
    // target as it was at the start.
    object().SetPosition(Target->position() - Euler(0, -_rotY, 0) * _offset);
    object().LookAt(Target->position());
}

}  // namespace corvenly
