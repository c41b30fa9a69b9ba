#pragma once

#include "core/input/DragControl.h"

namespace corvenly {

/// Drag aiming, on the root of a weapon rig: turns the rig and tilts its arms while the pointer is held. The x limits
/// are the rig's turn and the y limits the arms' tilt, which is negative upwards.
class CameraControl : public DragControl {
public:
    Ref<GameObject> arms;  ///< the child that tilts

    /// With the player's sensitivity.
    float degreesPerPixel() const;

private:
    void Update() override;
};

}  // namespace corvenly
