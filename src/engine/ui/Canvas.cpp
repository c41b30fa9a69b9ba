/*
 * Keeps the list of enabled canvases and converts between world, screen and object space. Screen
 * pixels are world units times 100 about the screen's middle, after taking off how far the camera
 * has moved since `SetCamera`. The two rectangle helpers go through `ToScreen` instead, so they
 * follow a mirrored layout too.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/ui/CanvasWalk.h"
#include "engine/ui/UiSystem.h"

namespace corvenly {

void Canvas::OnAttach() {
    Widget::OnAttach();
    rectTransform().SetSizeDelta(kScreenRect.size());
    object().SetLocalScale(1 / kUnitsPerWorldUnit);
}

void Canvas::OnEnable() {
    Service<UiSystem>().canvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Service<UiSystem>().canvases, this);
}

void Canvas::SetCamera(GameObject* camera) {
    camera_ = camera;
    if (camera) cameraRest_ = camera->localPosition();
}

Vec2 Canvas::cameraOffset() const {
    return camera_ ? Vec2(camera_->localPosition()) - cameraRest_ : Vec2(0);
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    return (Vec2(world) - cameraOffset()) * kUnitsPerWorldUnit + kScreenRect.center();
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
    return {(screen - kScreenRect.center()) / kUnitsPerWorldUnit + cameraOffset(), object().position().z};
}

std::vector<Canvas*> Canvases() {
    std::vector<Canvas*> sorted = Service<UiSystem>().canvases;
    // Sorts a copy, and stably: canvases of equal `sortOrder` keep the order in which they were
    // enabled.
    std::ranges::stable_sort(sorted, {}, &Canvas::sortOrder);
    return sorted;
}

Vec2 ScreenToLocal(const GameObject& object, Vec2 screen) {
    return ToScreen(object, object.GetInParent<Canvas>()).Unapply(screen);
}

Rect ScreenRect(const RectTransform& rectangle) {
    const GameObject& object = rectangle.object();
    return ToScreen(object, object.GetInParent<Canvas>()).Bounds(rectangle.rect());
}

}  // namespace corvenly
