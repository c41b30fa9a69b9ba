#pragma once

#include "engine/scene/GameObject.h"

namespace corvenly {

/// Eases the preferred size of the layout element beside it towards a target.
class LayoutElementTween : public Component {
public:
    float speed = 4;  ///< share of the remaining way, per second

    void UpdateSize(float size_x, float size_y, float speed);
    /// Sets the layout element at once and leaves the easing as it is.
    void SetPreferredSize(float size_x, float size_y);

private:
    void Start() override;
    void Update() override;

    Vec2 currentSize{};
    Vec2 targetSize{};
};

}  // namespace corvenly
