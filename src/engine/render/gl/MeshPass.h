#pragma once

#include <array>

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
        bool anyLit = false;       ///< has a corner that does not glow fully
        bool anyGlossy = false;    ///< has a glossy corner that does not glow fully
    };
    /// The programs for meshes: cheaper ones leave out the highlight for meshes that have none, and the fog for
    /// meshes that stand nearer than it starts.
    /// A program is built the first time a pass draws with it, so the variants that a scene never needs cost no memory.
    struct Programs {
        gl::Program glossy, matte, glossyClear, matteClear;
        const View* view = nullptr;
        std::array<bool, 4> viewed{};  ///< of each program, whether it has this pass's view

        /// The program, in use and with the view of this pass set.
        gl::Program& Use(bool highlighted, bool fogged);
        void SetView(const View& passView) {
            view = &passView;
            viewed = {};
        }
    };
    /// Shared indices up to `end` that are drawn by one of the programs, in the order they were appended; or, between
    /// them, a large mesh drawn from its own buffer.
    struct Run {
        size_t end;
        bool highlighted, fogged;
        const PlacedMesh* kept = nullptr;
    };

    void AppendFaces(const View& view, const PlacedMesh& placed, bool backFaces);
    void DrawShared(const View& view, Programs& programs);
    void DrawKept(const View& view, const PlacedMesh& placed);

    FrameCounts& counts_;
    Programs opaque_{{"mesh.vert", "mesh.frag"},
                     {"mesh.vert", "mesh.frag", "MATTE"},
                     {"mesh.vert", "mesh.frag", "CLEAR"},
                     {"mesh.vert", "mesh.frag", "MATTE CLEAR"}};
    Programs blended_{{"mesh.vert", "mesh.frag", "BLENDED"},
                      {"mesh.vert", "mesh.frag", "BLENDED MATTE"},
                      {"mesh.vert", "mesh.frag", "BLENDED CLEAR"},
                      {"mesh.vert", "mesh.frag", "BLENDED MATTE CLEAR"}};
    gl::Cache<Mesh, KeptMesh> kept_;
    LitGeometry shared_;
    std::vector<LitVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Run> runs_;
    std::vector<uint32_t> appendedAs_;
};

}  // namespace corvenly
