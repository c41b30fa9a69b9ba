#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Math.h"

namespace corvenly {

struct Vertex {
    Vec3 position{};
    Vec3 normal{};
    Color color;
    float gloss = 0;  ///< 0 is matt, 1 has a bright highlight
    float glow = 0;   ///< 0 is lit by the scene, 1 shows its colour whatever the light
};

/// A box along the axes.
struct Bounds {
    Vec3 min{};
    Vec3 max{};

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    /// Of the sphere about `center` that holds the box.
    float radius() const { return glm::length(size()) * 0.5f; }
    Bounds Including(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// The box around this one after a transform.
    Bounds Transformed(const Mat4& transform) const;
};

/// Triangles that never change. For each triangle a, b, c, `cross(b - a, c - a)` points outwards: seen from outside
/// it runs clockwise. Make one with `MeshBuilder`.
class Mesh {
public:
    Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices, Color inside = kClear);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    int triangleCount() const { return int(indices_.size() / 3); }
    const Bounds& bounds() const { return bounds_; }
    /// The colour that shows where it breaks; clear when none was chosen.
    Color inside() const { return inside_; }
    /// Never used twice in a process, unlike an address.
    uint64_t id() const { return id_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    Color inside_;
    Bounds bounds_;
    uint64_t id_;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace corvenly
