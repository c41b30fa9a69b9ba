#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

/// What a player could see and press now, for the test driver and for tests. Nothing here needs a drawn frame.
namespace corvenly {

class Text;

/// The texts that are not empty, transparent, masked, off screen or wholly behind opaque images, back to front.
std::vector<Text*> VisibleTexts();

struct Pressable {
    GameObject* object;
    Vec2 point;  ///< a whole screen pixel at which a tap reaches it
};

/// Every usable control and every other click handler that a tap can reach, back to front.
std::vector<Pressable> Pressables();

struct TapPoint {
    /// From the farthest from a tap to the nearest.
    enum Status { Missing, Hidden, OffScreen, Covered, Disabled, Reachable };

    Status status = Missing;
    Vec2 point{0};
    /// Why not, such as "covered by Canvas/Backdrop"; empty when reachable.
    std::string problem;

    explicit operator bool() const { return status == Reachable; }
};

/// Where a tap reaches the object: it lands on the object or below it, or on the control that the object is part of.
TapPoint FindTapPoint(const GameObject& object);
/// The same for the best of the canvas objects whose path ends in `name`, such as "btn_Get" or "SuccessPanel/btn_Get"
/// (levels between may be left out); of several reachable ones, the first in hierarchy order.
TapPoint FindTapPoint(std::string_view name);

}  // namespace corvenly
