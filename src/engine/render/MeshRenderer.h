#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace corvenly {

/// Draws a mesh at its object's pose while it is running: `object.Add<MeshRenderer>(mesh)`. Both fields may change at
/// any time. Small meshes share draw calls. A large opaque one is culled in runs of triangles, so build scenery place
/// by place.
class MeshRenderer : public Component {
public:
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh = nullptr, Material material = {})
        : mesh(std::move(mesh)), material(material) {}

    std::shared_ptr<const Mesh> mesh;
    Material material;
    /// Convex shapes that an opaque mesh fills solid, each given by its corners in the mesh's own space: a box, or a
    /// flat shape such as a wall. Cameras leave out what stands wholly behind them.
    std::vector<std::vector<Vec3>> solids;

    /// The upright box round the mesh as it stands in the world; the object's position when there is no mesh.
    Bounds worldBounds() const;

private:
    template <class T>
    friend class Roster;

    void OnEnable() override;
    void OnDisable() override;

    int rosterIndex_ = -1;
};

/// The corners of a box, as a solid of a mesh.
std::vector<Vec3> SolidBox(const Bounds& box);

}  // namespace corvenly
