/*
 * Moves `currentSize` towards `targetSize` a step per frame and passes each step to the layout
 * element. `Start` takes both from the element, so nothing moves until `UpdateSize` sets another
 * target.
 */
#include "framework/ui/LayoutElementTween.h"

#include "engine/scene/Time.h"
#include "engine/ui/Layout.h"

namespace corvenly {
namespace {

constexpr float kCloseEnough = 0.01f;

}  // namespace

void LayoutElementTween::Start() {
    currentSize = targetSize = object().Need<LayoutElement>().preferredSize();
}

void LayoutElementTween::Update() {
    if (currentSize == targetSize) return;
    currentSize = Lerp(currentSize, targetSize, Time::delta() * speed);
    // At speed 4, a 0.02 s frame covers 8% of what is left, so the steps keep shrinking; this snap
    // lets `Update` stop.
    if (glm::distance(currentSize, targetSize) <= kCloseEnough) currentSize = targetSize;
    SetPreferredSize(currentSize.x, currentSize.y);
}

void LayoutElementTween::UpdateSize(float size_x, float size_y, float newSpeed) {
    targetSize = {size_x, size_y};
    speed = newSpeed;
}

void LayoutElementTween::SetPreferredSize(float size_x, float size_y) {
    object().Need<LayoutElement>().SetPreferredSize({size_x, size_y});
}

}  // namespace corvenly
