#pragma once

#include <vector>

#include "engine/render/Polygon.h"

namespace corvenly {

class RandomStream;

/// Cuts a model by random planes into `count` pieces of about equal size, each closed where it was cut. There are
/// fewer only when the model is too small or thin to be cut that often. The cuts take the colour `inside`, or else a
/// paler shade of the surface.
std::vector<std::vector<Polygon>> CutIntoPieces(std::vector<Polygon> model, int count, RandomStream& random,
                                                Color inside = kClear);

/// There must be at least one polygon.
Bounds BoundsOf(const std::vector<Polygon>& polygons);

}  // namespace corvenly
