#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace corvenly {

/// Walks its object straight to a destination over level, open ground, turning its +z the way it goes. It keeps its
/// height. Deactivating the object forgets the destination.
class NavAgent : public Component {
public:
    float speed = 3.5f;
    float turnSpeed = 360;  ///< degrees a second
    /// A destination this near counts as reached, so a point on the walker's own body stops it where it stands.
    float stoppingDistance = 1;

    void SetDestination(Vec3 worldPoint) { destination_ = worldPoint; }
    bool walking() const { return destination_.has_value(); }

private:
    void OnDisable() override { destination_.reset(); }
    void Update() override;

    std::optional<Vec3> destination_;
};

}  // namespace corvenly
