#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/View.h"

namespace corvenly {

/// Draws lit meshes. Small and see-through ones are moved to world space on the CPU, lose the faces that look away, and
/// share one call; large opaque ones stay in buffers of their own.
class MeshPass {
public:
    explicit MeshPass(FrameCounts& counts) : counts_(counts) {}

    void DrawOpaque(const View& view);
    void DrawBlended(const View& view);
    void DropDead() { kept_.DropDead(); }

private:
    struct LitVertex {
        Vec3 position, normal;
        Color color;
        Vec4 finish;  ///< gloss, glow, unfogged, additive
    };
    struct LitGeometry : gl::Geometry {
        LitGeometry();
    };
    struct KeptMesh {
        explicit KeptMesh(const Mesh& mesh);
        LitGeometry geometry;
        std::vector<Bounds> runs;  ///< of each run of triangles that is culled as one
    };

    void AppendFaces(const View& view, const PlacedMesh& placed, bool backFaces);
    void DrawShared(gl::Program& program);
    void DrawKept(const View& view, const PlacedMesh& placed);

    FrameCounts& counts_;
    gl::Program opaque_{"mesh.vert", "mesh.frag"};
    gl::Program blended_{"mesh.vert", "mesh.frag", "BLENDED"};
    gl::Cache<Mesh, KeptMesh> kept_;
    LitGeometry shared_;
    std::vector<LitVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<uint32_t> appendedAs_;
};

}  // namespace corvenly
