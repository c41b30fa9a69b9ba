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

}  // namespace corvenly
