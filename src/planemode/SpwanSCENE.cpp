/*
 * Creates the plane at the start of the course and keeps the camera at a fixed offset from it.
 */
#include "planemode/SpwanSCENE.h"

#include "framework/core/GameObjectPool.h"

namespace corvenly {
namespace {

constexpr float kCameraStartX = -221;
const Vec3 kDownTheCourse{0, 90, 0};

}  // namespace

void FollowCamera::SetFollowObj(GameObject& followOBJ) {
    object().SetPosition({kCameraStartX, 0, 0});
    object().SetLocalEulerAngles(kDownTheCourse);
    followObj = followOBJ;
    // Measured once, after the camera is placed. A target at x -200 gives 21, and LateUpdate then
    // keeps the camera 21 behind it.
    Xdistance = followOBJ.position().x - object().position().x;
    Ydistance = followOBJ.position().y - object().position().y;
}

void FollowCamera::LateUpdate() {
    if (followObj) object().SetPosition(followObj->position() - Vec3(Xdistance, Ydistance, 0));
}

void SpwanSCENE::SpwanScene() {
    flyPlane = GameObjectPool::Instance().CreateObject(flyPlanePerf, {}, Euler(kDownTheCourse));
    flyPlane->SetPosition({kStartX, 0, 0});
    FollowCamera->SetFollowObj(flyPlane->At("Plane_6A"));
}

}  // namespace corvenly
