/*
 * Keeps the stage's lists for the renderer. An Atmosphere or a Surround joins its list when
 * enabled and leaves it when disabled, so the raw pointers there follow the order of enabling.
 * Debug lines pass through DrawLine into the same per-frame list as the rest, unless they are
 * switched off.
 */
#include "engine/render/Stage.h"

#include <algorithm>

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Lines.h"
#include "engine/render/Surround.h"
#include "engine/scene/Service.h"
#include "engine/scene/Time.h"

namespace corvenly {

std::vector<Camera*> Stage::ScreenCameras() const {
    std::vector<Camera*> found = cameras;
    std::erase_if(found, [](const Camera* camera) { return camera->targetTexture != nullptr; });
    // Stable, so that cameras of equal depth stay in the order they were enabled.
    std::ranges::stable_sort(found, {}, &Camera::depth);
    return found;
}

std::vector<Stage::Line>& Stage::lines() {
    if (linesFrame_ != Time::frame()) lines_.clear();
    linesFrame_ = Time::frame();
    return lines_;
}

void Atmosphere::OnEnable() {
    Service<Stage>().atmospheres.push_back(this);
}

void Atmosphere::OnDisable() {
    std::erase(Service<Stage>().atmospheres, this);
}

void Surround::OnEnable() {
    Service<Stage>().surrounds.push_back(this);
}

void Surround::OnDisable() {
    std::erase(Service<Stage>().surrounds, this);
}

void DrawLine(Vec3 from, Vec3 to, Color color) {
    Service<Stage>().lines().push_back({from, to, color});
}

void DrawDebugLine(Vec3 from, Vec3 to, Color color) {
    if (Service<Stage>().debugLinesShown) DrawLine(from, to, color);
}

void ShowDebugLines(bool shown) {
    Service<Stage>().debugLinesShown = shown;
}

}  // namespace corvenly
