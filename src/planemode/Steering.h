#pragma once

#include "core/input/DragControl.h"
#include "engine/scene/GameObject.h"

namespace corvenly {

class Camera;

/// A drag control that slides its object along its own axes.
class DragSlide : public DragControl {
public:
    float MoveSpeedScalar = 5;  ///< units for each pixel of smoothed drag

protected:
    void Start() override;
    /// This frame's move for a drag speed.
    Vec3 StepAt(Vec2 speed) const;
};

/// Drag steering: the plane slides and banks while the pointer is held, and glides on when it is lifted. Its object
/// takes its heading from a parent.
class FlyControl : public DragSlide {
private:
    void Start() override;
    void Update() override;
    void Steer();
    void Glide();

    bool isHandUp = false;
    float handUpFlyGuanxingJISHI = 0;   ///< the timer (jishi) of the glide (guanxing, inertia)
    float tempCurrentShuipingSUDU = 0;  ///< the horizontal (shuiping) speed (sudu) at the release
    float tempCurrentChuizhiSUDU = 0;   ///< the vertical (chuizhi) one
};

/// Drag panning during a run.
class CameraFollowControl : public DragSlide {
    void Update() override;
};

/// The other way to steer: a pointer pressed on the plane carries it along.
class FollowHand : public Component {
public:
    static constexpr const char* kGrabName = "FlyPlane";  ///< the grab collider's tag and layer

    Ref<Camera> maincamera;

private:
    void Update() override;

    bool tarch = false;  ///< a grab is on
    Vec3 OFFSET{};       ///< from the plane to the hand, when the grab began
};

}  // namespace corvenly
