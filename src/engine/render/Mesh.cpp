#include "engine/render/Mesh.h"

namespace corvenly {

Bounds Bounds::Transformed(const Mat4& transform) const {
    const Vec3 middle(transform * Vec4(center(), 1));
    Vec3 reach(0);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(transform[axis])) * (size()[axis] / 2);
    return {middle - reach, middle + reach};
}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices, Color inside)
    : vertices_(std::move(vertices)), indices_(std::move(indices)), inside_(inside) {
    // Built a corner at a time, the lists hold up to twice what they need, for as long as the mesh lives.
    vertices_.shrink_to_fit();
    indices_.shrink_to_fit();
    static uint64_t lastId = 0;
    id_ = ++lastId;
    if (!vertices_.empty()) bounds_ = {vertices_[0].position, vertices_[0].position};
    for (const Vertex& vertex : vertices_) bounds_ = bounds_.Including({vertex.position, vertex.position});
}

}  // namespace corvenly
