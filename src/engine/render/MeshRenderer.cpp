/*
 * Adds an enabled renderer to the stage's list of meshes, takes it off again when disabled, and
 * works out boxes.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Stage.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Service.h"

namespace corvenly {

Bounds MeshRenderer::worldBounds() const {
    return (mesh ? mesh->bounds() : Bounds{}).Transformed(object().localToWorld());
}

void MeshRenderer::OnEnable() {
    Service<Stage>().meshes.Add(*this);
}

void MeshRenderer::OnDisable() {
    Service<Stage>().meshes.Remove(*this);
}

std::vector<Vec3> SolidBox(const Bounds& box) {
    std::vector<Vec3> corners;
    // Bits 0, 1 and 2 of the index pick max over min on x, y and z: corner 5 is (max, min, max).
    for (int i = 0; i < 8; ++i)
        corners.emplace_back(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                             i & 4 ? box.max.z : box.min.z);
    return corners;
}

}  // namespace corvenly
