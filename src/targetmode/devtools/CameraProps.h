#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

// Cameras for looking round a scene. No shipped scene carries them.
namespace corvenly {

/// The speeds of a `PlayerControl`.
struct Player {
    float lookSpeed = 10;  ///< degrees for 100 pixels
    float moveSpeed = 1;
    float sprintSpeed = 3;
};

/// Walks with the arrows or WASD, faster with left Shift, and looks round while the mouse button is held.
class PlayerControl : public Component {
public:
    bool isMove = true;
    bool isRotate = true;
    Player playerInfo;

    void CaptureInput();
    void ReleaseInput() { isMove = isLeftMouseDown = false; }

private:
    void Start() override { CaptureInput(); }
    void OnAppFocus(bool focused) override;
    void Update() override;
    void FixedUpdate() override;

    bool isLeftMouseDown = false;
    float m_eulerX = 0;
    float m_eulerY = 0;
    Vec2 preMousePosition{};
};

/// Circles `Target` with the "Horizontal" axis, or else with the mouse.
class OrbiCamera : public Component {
public:
    Ref<GameObject> Target;
    float rotSpeed = 1.5f;  ///< degrees a frame

private:
    void Start() override;
    void Update() override;

    float _rotY = 0;
    Vec3 _offset{};
};

}  // namespace corvenly
