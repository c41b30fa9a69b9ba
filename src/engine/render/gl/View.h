#pragma once

#include <array>
#include <vector>

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace corvenly {

/// A mesh on one of a camera's layers.
struct PlacedMesh {
    const MeshRenderer* renderer;
    Mat4 toWorld;
    Bounds bounds;
    float distance;  ///< from the camera to the middle of `bounds`
};

/// What one camera sees in this frame.
struct View {
    explicit View(const Camera& camera);

    bool Sees(const Bounds& world) const;
    /// Whether an upright box in the world stands wholly behind one of the solids in view, also where it is seen
    /// grown by `margin` on the screen, from -1 to 1 on both axes.
    bool Hidden(const Bounds& world, Vec2 margin = {}) const;
    /// Whether a box in the world, grown by `margin` on the screen, reaches the part of the screen that shows clearly.
    bool ShowsClearly(const Bounds& world, Vec2 margin = {}) const;
    /// Whether solids hide all of a part of the screen, from -1 to 1 on both axes, however far.
    bool Covered(Vec2 low, Vec2 high) const;
    /// Whether solids hide any of the screen.
    bool covers() const { return !hiddenBeyond_.empty(); }
    /// Changes with anything that changes the picture, particles aside.
    size_t Fingerprint() const;
    /// Changes with the camera's place, lens and clearing: with all that changes the picture but the meshes, the
    /// look, the particles and the lines.
    size_t CameraSignature() const;
    /// Changes with anything of the mesh that changes its picture or its shadow.
    static size_t SignatureOf(const PlacedMesh& placed);

    const Camera& camera;
    bool studio;  ///< films into a texture, and so upside down: a texture's first row is its top
    AtmosphereLook look;
    Vec3 position, right, up, forward;
    Vec4 eye;  ///< `eye.xyz - point * eye.w` points from a point towards the camera
    Mat4 viewProjection;

    std::vector<PlacedMesh> meshes;                ///< in view, nearest first
    std::vector<PlacedMesh> casters;               ///< may throw a shadow into view, nearest first
    std::vector<const ParticleSystem*> particles;  ///< furthest first
    /// The part of the screen, from -1 to 1 on both axes, beyond which a surround's dark hides most of the picture.
    Vec2 clearLow{-1}, clearHigh{1};

private:
    bool Films(const GameObject& object) const;
    /// Where on the screen a box in the world is seen, from -1 to 1 on both axes; nothing where it reaches behind.
    std::optional<std::pair<Vec2, Vec2>> Seen(const Bounds& world) const;
    void GatherMeshes();
    void GatherOccluders();
    void GatherParticles();

    std::array<Vec4, 6> planes_;
    /// For each cell of a coarse grid over the screen, rows from the bottom, the depth along `forward` beyond which a
    /// solid hides the whole cell; empty when no solid is in view.
    std::vector<float> hiddenBeyond_;
};

}  // namespace corvenly
