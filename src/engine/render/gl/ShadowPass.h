#pragma once

#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/ShadowShape.h"

namespace corvenly {

/// Ground shadows. The casters' outlines are flattened along the sunlight into a small mask seen through the camera;
/// the mask, blurred as it is read, then darkens the ground plane wherever the depth buffer shows it.
class ShadowPass {
public:
    /// `maskShapes` is a program for shapes of one colour a corner.
    ShadowPass(FrameCounts& counts, gl::Program& maskShapes) : counts_(counts), maskShapes_(maskShapes) {}

    /// Before the scene's target is bound.
    void DrawMask(const View& view);
    /// After the opaque meshes; within that part of the target only, when one is given.
    void Darken(const View& view, glm::ivec2 targetSize, const std::optional<PixelRect>& within = std::nullopt);
    void DropDead() { shapes_.DropDead(); }
    /// Whether the last mask went without the furthest casters, for want of room.
    bool cut() const { return cut_; }
    /// The ground, at its height, where the shadow of a box falls, blur aside; none when it casts none into view.
    static std::optional<Bounds> GroundShadowOf(const View& view, const Bounds& box);
    /// How far the blur of the mask reaches beyond a shadow, as a share of the screen across and up.
    static Vec2 BlurReach();

private:
    void AddCaster(const View& view, const PlacedMesh& caster);
    void AddPart(const View& view, const PlacedMesh& caster, const ShadowShape::Part& part);
    void AddPolygon(const View& view, std::span<const Vec3> points, float opacity);
    /// Limits drawing to where the shadows are, within `within` when one is given.
    void Scissor(glm::ivec2 targetSize, const std::optional<PixelRect>& within) const;

    static constexpr glm::ivec2 kMaskSize{kScreenWidth / 6, kScreenHeight / 6};

    FrameCounts& counts_;
    gl::Program& maskShapes_;
    gl::Program darken_{"flat.vert", "shadow.frag"};
    gl::ImageTarget mask_{kMaskSize, GL_R8};
    gl::Cache<Mesh, ShadowShape> shapes_;
    FlatBatch batch_;
    std::vector<Vec3> flattened_;
    std::vector<FlatBatch::Corner> corners_;
    std::optional<Bounds> shadedGround_;
    Vec2 shadedFrom_{}, shadedTo_{};  ///< in the viewport
    bool cut_ = false;
};

}  // namespace corvenly
