#pragma once

#include <optional>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Polygon.h"

namespace corvenly {

/// A shape while its model is being composed. For the mesh builder's own sources.
struct MeshPart::Data {
    std::vector<Polygon> faces;  ///< in the shape's own space
    /// Empty while the faces keep the normals they came with.
    std::optional<float> creaseDegrees;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    std::vector<Mat4> copies{Mat4(1)};
    bool twoSided = false;

    /// Drops repeated corners, and the face if fewer than three are left.
    void AddFace(const std::vector<Vec3>& corners, Color color);
    /// Joins each ring of points to the next; rings run from +z towards +x when they advance along +y.
    void AddSkin(const std::vector<std::vector<Vec3>>& rings, Color color);
    /// Closes the first and the last ring of a skin, which must be convex.
    void AddLids(const std::vector<std::vector<Vec3>>& rings, Color color);
    /// Appends the faces shaded, placed and copied.
    void AppendTo(std::vector<Polygon>& model) const;
};

}  // namespace corvenly
