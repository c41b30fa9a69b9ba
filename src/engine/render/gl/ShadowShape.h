#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace corvenly {

/// A mesh reduced to what its shadow needs. Each connected part that is roughly convex becomes a few outermost points,
/// whose outline costs a handful of triangles; the others keep their triangles.
struct ShadowShape {
    explicit ShadowShape(const Mesh& mesh);

    struct Part {
        Bounds bounds;
        bool convex;
        std::vector<Vec3> points;  ///< the outermost ones, or three to a triangle
    };

    std::vector<Part> parts;
    /// The mesh as one convex part, for when it is too small on screen to show more.
    Part whole;
};

}  // namespace corvenly
