/*
 * Each pass gathers the view's meshes into shared lists of corners, indices and runs, then uploads
 * the corners and indices once and replays the runs in order. A run is either a stretch of those
 * indices that one shader variant draws, or a large opaque mesh drawn from its cached buffer at
 * its place in the sequence. Both passes use the same lists, which the replay empties. A set of
 * programs must be given the view before its first draw in a pass.
 */
#include "engine/render/gl/MeshPass.h"

#include <algorithm>

namespace corvenly {
namespace {

constexpr int kLargestSharedMesh = 1500;  ///< triangles
// A multiple of three, so that no triangle is split between runs: 250 triangles make runs of 300,
// 300 and 150 indices.
constexpr size_t kRunIndices = 3 * 100;
constexpr uint32_t kNotAppended = ~0u;

bool IsOpaque(const PlacedMesh& placed) {
    return placed.renderer->material.surface == Material::Surface::Opaque;
}

bool IsMirrored(const Mat4& toWorld) {
    return glm::determinant(glm::mat3(toWorld)) < 0;
}

/// Turns normals, to any length. Unlike the inverse it exists at scale 0.
glm::mat3 NormalMatrix(const Mat4& toWorld) {
    // The cross products form the cofactor matrix, which is the determinant times the inverse
    // transpose. The sign leaves the determinant's absolute value as the factor, so that a
    // mirrored mesh keeps its normals outwards.
    const Vec3 x(toWorld[0]), y(toWorld[1]), z(toWorld[2]);
    return glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (IsMirrored(toWorld) ? -1.0f : 1.0f);
}

Vec4 FinishOf(const Material& material) {
    return {material.shine, material.unlit, !material.fogged, material.surface == Material::Surface::Additive};
}

/// Whether a corner shows the sun's highlight.
bool Highlighted(Vec4 finish) {
    return finish.x > 0 && finish.y < 1;
}

/// Whether the fog reaches any part of a mesh.
bool Fogged(const View& view, const PlacedMesh& placed) {
    if (view.look.fogColor.a <= 0 || !placed.renderer->material.fogged) return false;
    const float farthest = glm::dot(placed.bounds.center() - view.position, view.forward) +
                           glm::dot(glm::abs(view.forward), placed.bounds.size() * 0.5f);
    return farthest > view.look.fogStart;
}

void SetView(gl::Program& program, const View& view) {
    const AtmosphereLook& look = view.look;
    program.Use().Set("uViewProjection", view.viewProjection);
    program.Set("uEye", view.eye);
    program.Set("uTowardsSun", look.towardsSun);
    program.Set("uSunColor", look.sunColor);
    program.Set("uSkyFill", look.skyFill);
    program.Set("uGroundFill", look.groundFill);
    program.Set("uFogColor", look.fogColor);
    // Dotted with a world point whose w is 1, this gives 0 where the fog starts and 1 where it
    // ends: between 100 and 300, a depth of 200 gives 0.5. The floor avoids dividing by zero when
    // the two are equal.
    program.Set("uFogRamp", Vec4(view.forward, -glm::dot(view.forward, view.position) - look.fogStart) /
                                std::max(look.fogEnd - look.fogStart, 0.01f));
}

void SetModel(gl::Program& program, const Mat4& toWorld, Color tint, Vec4 finish) {
    program.Set("uModel", toWorld);
    program.Set("uNormalModel", Mat4(NormalMatrix(toWorld)));
    program.Set("uTint", tint);
    program.Set("uFinish", finish);
}

}  // namespace

// Uniforms stay with their GL program, so each variant is sent the view once per pass. `SetView`
// must come first, as it sets the pointer and clears the flags.
gl::Program& MeshPass::Programs::Use(bool highlighted, bool fogged) {
    const size_t which = size_t(highlighted) * 2 + size_t(fogged);
    gl::Program& program = highlighted ? (fogged ? glossy : glossyClear) : (fogged ? matte : matteClear);
    if (viewed[which]) return program.Use();
    viewed[which] = true;
    corvenly::SetView(program, *view);
    return program;
}

MeshPass::LitGeometry::LitGeometry()
    : Geometry(sizeof(LitVertex), {{3, GL_FLOAT, offsetof(LitVertex, position)},
                                   {3, GL_FLOAT, offsetof(LitVertex, normal)},
                                   {4, GL_FLOAT, offsetof(LitVertex, color)},
                                   {4, GL_FLOAT, offsetof(LitVertex, finish)}}) {}

// The two flags leave the material out, because the cache is keyed by mesh and renderers that
// share one may differ in material.
MeshPass::KeptMesh::KeptMesh(const Mesh& mesh) {
    std::vector<LitVertex> vertices;
    for (const Vertex& v : mesh.vertices()) {
        vertices.push_back({v.position, v.normal, v.color, {v.gloss, v.glow, 0, 0}});
        anyLit |= v.glow < 1;
        anyGlossy |= Highlighted(vertices.back().finish);
    }
    geometry.Upload(vertices, mesh.indices(), GL_STATIC_DRAW);
    for (size_t i = 0; i < mesh.indices().size(); ++i) {
        const Vec3 corner = vertices[mesh.indices()[i]].position;
        if (i % kRunIndices == 0) runs.push_back({corner, corner});
        runs.back() = runs.back().Including({corner, corner});
    }
}

void MeshPass::DrawOpaque(const View& view) {
    // Nearest first, large meshes in their places among the shared ones, so that the depth test spares the pixels
    // of what they hide.
    for (const PlacedMesh& placed : view.meshes) {
        if (!IsOpaque(placed)) continue;
        // A kept mesh has one side culled by GL, so double-sided ones are appended whatever their
        // size.
        const bool doubleSided = placed.renderer->material.doubleSided;
        if (doubleSided) AppendFaces(view, placed, true);
        if (doubleSided || placed.renderer->mesh->triangleCount() <= kLargestSharedMesh)
            AppendFaces(view, placed, false);
        else
            runs_.push_back({indices_.size(), false, false, &placed});
    }
    opaque_.SetView(view);
    DrawShared(view, opaque_);
}

void MeshPass::DrawBlended(const View& view) {
    // Farthest first, and back faces before front ones, since blending needs what lies behind to
    // be drawn already.
    for (auto placed = view.meshes.rbegin(); placed != view.meshes.rend(); ++placed) {
        if (IsOpaque(*placed)) continue;
        if (placed->renderer->material.doubleSided) AppendFaces(view, *placed, true);
        AppendFaces(view, *placed, false);
    }
    if (indices_.empty()) return;
    const gl::Enabled blend(GL_BLEND);
    blended_.SetView(view);
    DrawShared(view, blended_);
}

void MeshPass::AppendFaces(const View& view, const PlacedMesh& placed, bool backFaces) {
    const Material& material = placed.renderer->material;
    const std::vector<Vertex>& vertices = placed.renderer->mesh->vertices();
    const std::vector<uint32_t>& indices = placed.renderer->mesh->indices();
    const float side = backFaces ? -1 : 1;
    const glm::mat3 normalMatrix = NormalMatrix(placed.toWorld) * side;
    const Vec4 finish = FinishOf(material);

    // The camera in the mesh's own space, as homogeneous coordinates so that a flattened mesh has one too.
    const Vec3 eye = (Vec3(view.eye) - Vec3(placed.toWorld[3]) * view.eye.w) * normalMatrix;
    // This and `eye` share the determinant's absolute value as a factor, so nothing is divided at
    // scale 0. For a mesh at the origin with scale 2, a camera at x = 10 gives 40 and 8, which
    // stands for 5. `side` negates both and so reverses the facing test.
    const float eyeWeight = std::abs(glm::determinant(glm::mat3(placed.toWorld))) * view.eye.w * side;

    // Reset in each call, as back and front faces need opposite normals and cannot share corners.
    appendedAs_.assign(vertices.size(), kNotAppended);
    bool highlighted = false;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = vertices[indices[i]].position;
        const Vec3 outwards = glm::cross(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a);
        if (glm::dot(outwards, eye - a * eyeWeight) <= 0) continue;
        for (uint32_t index : std::span(indices).subspan(i, 3)) {
            if (appendedAs_[index] == kNotAppended) {
                const Vertex& v = vertices[index];
                appendedAs_[index] = uint32_t(vertices_.size());
                vertices_.push_back({placed.toWorld * Vec4(v.position, 1), normalMatrix * v.normal,
                                     v.color * material.tint, glm::max(finish, Vec4(v.gloss, v.glow, 0, 0))});
                highlighted |= Highlighted(vertices_.back().finish);
            }
            indices_.push_back(appendedAs_[index]);
        }
    }
    const bool fogged = Fogged(view, placed);
    // Only the last run may grow, which keeps the order of appending; a kept mesh ends it too.
    if (runs_.empty() || runs_.back().highlighted != highlighted || runs_.back().fogged != fogged || runs_.back().kept)
        runs_.push_back({0, highlighted, fogged});
    runs_.back().end = indices_.size();
}

void MeshPass::DrawShared(const View& view, Programs& programs) {
    shared_.Upload(vertices_, indices_);
    size_t first = 0;
    for (const Run& run : runs_) {
        if (run.kept) {
            DrawKept(view, *run.kept);
            continue;
        }
        SetModel(programs.Use(run.highlighted, run.fogged), Mat4(1), kWhite, Vec4(0));
        shared_.Draw(counts_, first, run.end - first);
        first = run.end;
    }
    vertices_.clear();
    indices_.clear();
    runs_.clear();
}

void MeshPass::DrawKept(const View& view, const PlacedMesh& placed) {
    const MeshRenderer& renderer = *placed.renderer;
    const KeptMesh& kept = kept_[renderer.mesh];
    const Vec4 finish = FinishOf(renderer.material);
    // With shine on the material, one corner that does not glow fully is enough; without it, that
    // corner needs gloss of its own.
    const bool highlighted = finish.y < 1 && (finish.x > 0 ? kept.anyLit : kept.anyGlossy);
    SetModel(opaque_.Use(highlighted, Fogged(view, placed)), placed.toWorld, renderer.material.tint, finish);
    const gl::Enabled cull(GL_CULL_FACE);
    // Mirroring reverses the winding, and so does a studio view compared with another, so the two
    // together cancel out.
    glFrontFace(IsMirrored(placed.toWorld) == view.studio ? GL_CW : GL_CCW);

    const size_t total = renderer.mesh->indices().size();
    size_t first = 0;
    for (size_t run = 0; run < kept.runs.size(); ++run) {
        const Bounds bounds = kept.runs[run].Transformed(placed.toWorld);
        if (view.Sees(bounds) && !view.Hidden(bounds)) continue;
        // Draws the visible runs gathered so far in one call. Of 750 indices with the middle run
        // hidden, this draws 0 to 299 and the last call 600 to 749.
        kept.geometry.Draw(counts_, first, run * kRunIndices - first);
        // The minimum keeps `total - first` from wrapping when a short last run is hidden.
        first = std::min((run + 1) * kRunIndices, total);
    }
    kept.geometry.Draw(counts_, first, total - first);
}

}  // namespace corvenly
