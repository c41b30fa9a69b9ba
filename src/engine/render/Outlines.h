#pragma once

#include <vector>

#include "engine/scene/Math.h"

namespace corvenly {

/// A closed line in a plane, running either way round; it may be concave but must not cross itself.
using Outline = std::vector<Vec2>;
Outline CircleOutline(float radius, int sides = 16);
/// One point is straight up.
Outline StarOutline(float outerRadius, float innerRadius, int points = 5);
Outline RoundedOutline(Vec2 size, float cornerRadius, int cornerSteps = 3);
/// The whole of a shape whose right half is given, from one end of its middle line to the other.
Outline MirroredOutline(const Outline& rightHalf);

/// Points in the xy plane about the origin; 0 degrees is +x and 90 is +y.
std::vector<Vec3> ArcPath(float radius, float fromDegrees, float toDegrees, int steps = 6);
/// A smooth curve through the points, with `steps` pieces between each two.
std::vector<Vec3> CurvePath(const std::vector<Vec3>& through, int steps = 3);

}  // namespace corvenly
