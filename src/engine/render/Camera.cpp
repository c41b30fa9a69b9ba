/*
 * Converts between world, viewport and screen points and builds the drawing matrices. Projection
 * and conversions share `HalfExtentAt`, so what is drawn and what is pointed at agree. A camera is
 * in the `Stage`'s list from enabling to disabling.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Stage.h"
#include "engine/scene/Service.h"

namespace corvenly {

Camera* Camera::Main() {
    const std::vector<Camera*> cameras = Service<Stage>().ScreenCameras();
    for (Camera* camera : cameras)
        if (camera->tag() == "MainCamera") return camera;
    return cameras.empty() ? nullptr : cameras.back();
}

// Each call replaces the texture, and the returned reference follows the member; copy the pointer
// to keep one texture.
const std::shared_ptr<RenderTexture>& Camera::FilmIntoTexture(int width, int height) {
    clear = Clear::Color;
    background = kClear;
    return targetTexture = std::make_shared<RenderTexture>(width, height);
}

Vec2 Camera::pixelSize() const {
    return targetTexture ? Vec2(targetTexture->width(), targetTexture->height()) : Vec2(kScreenWidth, kScreenHeight);
}

Vec2 Camera::HalfExtentAt(float distance) const {
    // Half the angle spans half the height: 60 degrees at distance 10 gives tan 30° * 10, about
    // 5.8. The clamp keeps the tangent positive and finite.
    const float slope = std::tan(std::clamp(fieldOfView, 0.01f, 179.0f) * kDegToRad / 2);
    const Vec2 size = pixelSize();
    return Vec2(size.x / size.y, 1) * (orthographic ? orthographicSize : slope * distance);
}

Mat4 Camera::view() const {
    // A point is moved first, then turned by the inverse rotation.
    return glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
}

Mat4 Camera::projection() const {
    const Vec2 half = HalfExtentAt(nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = glm::conjugate(object().rotation()) * (world - object().position());
    const Vec2 half = HalfExtentAt(local.z);
    // A perspective camera has no extent in its own plane; the centre avoids dividing by zero.
    if (half.y == 0) return {0.5f, 0.5f, local.z};
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec2 offset = (Vec2(viewport) * 2.0f - 1.0f) * HalfExtentAt(viewport.z);
    return object().position() + object().rotation() * Vec3(offset, viewport.z);
}

ViewRay Camera::ScreenPointToRay(Vec2 screen) const {
    // At distance 1 the offset is the ray's slope, hence `Vec3(offset, 1)` below.
    const Vec2 offset = (screen / pixelSize() * 2.0f - 1.0f) * HalfExtentAt(1);
    const Vec3 direction = orthographic ? kForward : glm::normalize(Vec3(offset, 1));
    return {ScreenToWorldPoint({screen, nearClip}), object().rotation() * direction};
}

void Camera::OnEnable() {
    Service<Stage>().cameras.push_back(this);
}

void Camera::OnDisable() {
    // The list holds raw pointers, so a destroyed camera left in it would dangle.
    std::erase(Service<Stage>().cameras, this);
}

}  // namespace corvenly
