#include "engine/render/gl/ShadowPass.h"

#include <algorithm>

namespace corvenly {
namespace {

/// The furthest casters go without once the mask has this many triangles.
constexpr int kTriangleAllowance = 4000;
/// Shadows hover this far above the ground, and nothing lower casts one.
constexpr float kLift = 0.025f;
constexpr float kLowestSun = 0.2f;
constexpr float kFadingShare = 0.3f;  ///< of the shadow distance
// Radii as shares of half the screen's height.
constexpr float kSmallestDetailedCaster = 0.055f;
constexpr float kSmallestPart = 0.004f;
const Vec2 kBlurReach{0.6f, 0.4f};     ///< mask texels; the ground is seen foreshortened
constexpr float kBlurMargin = 0.012f;  ///< of the viewport

/// Where the point's shadow falls.
Vec3 Flatten(Vec3 point, const AtmosphereLook& look) {
    const float height = std::max(point.y - look.groundHeight, 0.0f);
    const Vec3 moved = point - look.towardsSun * (height / std::max(look.towardsSun.y, kLowestSun));
    return {moved.x, look.groundHeight + kLift, moved.z};
}

Bounds Flatten(const Bounds& box, const AtmosphereLook& look) {
    const Bounds foot{Flatten(box.min, look), Flatten({box.max.x, box.min.y, box.max.z}, look)};
    return foot.Including({Flatten({box.min.x, box.max.y, box.min.z}, look), Flatten(box.max, look)});
}

/// Whether the box's shadow falls where the camera sees the ground: in view and, blur and all, neither wholly behind a
/// solid nor under a surround's dark.
bool CastsIntoView(const View& view, const Bounds& box) {
    if (box.max.y <= view.look.groundHeight + 2 * kLift) return false;
    const Bounds shadow = Flatten(box, view.look);
    const Vec2 blur(2 * kBlurMargin);
    return view.Sees(shadow) && !view.Hidden(shadow, blur) && view.ShowsClearly(shadow, blur);
}

float ApparentRadius(const View& view, const Bounds& box) {
    const Camera& camera = view.camera;
    const float distance = glm::distance(view.position, Flatten(box.center(), view.look));
    const float halfHeight =
        camera.orthographic ? camera.orthographicSize : distance * std::tan(camera.fieldOfView * kDegToRad / 2);
    return box.radius() / std::max(halfHeight, 1e-4f);
}

/// Positive when the level triangle runs clockwise seen from above, as one that faces the sun does.
float Turn(Vec3 a, Vec3 b, Vec3 c) {
    return glm::cross(b - a, c - a).y;
}

/// Replaces level points by their convex outline, by Andrew's monotone chain.
/// Corners that turn by no more than `slack` are cut.
void KeepOutline(std::vector<Vec3>& points, float slack) {
    std::ranges::sort(points, {}, [](Vec3 point) { return std::pair(point.x, point.z); });
    std::vector<Vec3> outline;
    outline.reserve(points.size() + 1);
    for (int half = 0; half < 2 && !points.empty(); ++half) {
        const size_t start = outline.size();
        for (Vec3 point : points) {
            while (outline.size() >= start + 2 && Turn(outline.end()[-2], outline.back(), point) <= slack)
                outline.pop_back();
            outline.push_back(point);
        }
        outline.pop_back();
        std::ranges::reverse(points);
    }
    points.assign(outline.begin(), outline.end());
}

}  // namespace

void ShadowPass::DrawMask(const View& view) {
    shadedGround_.reset();
    shadedFrom_ = Vec2(1);
    shadedTo_ = Vec2(0);
    cut_ = false;
    if (view.position.y <= view.look.groundHeight + kLift) return;
    for (const PlacedMesh& caster : view.casters) AddCaster(view, caster);
    cut_ = batch_.triangleCount() >= kTriangleAllowance;
    if (!shadedGround_) return;

    // Blurred as it is read. A software rasteriser waits for everything it was given before a picture drawn in this
    // frame is read, so the first read comes as late as it can, once the opaque meshes have been handed over.
    mask_.Clear(kClear);
    const gl::Enabled blend(GL_BLEND);
    glBlendEquation(GL_MAX);
    maskShapes_.Use().Set("uViewProjection", view.viewProjection);
    batch_.Flush(counts_);
    glBlendEquation(GL_FUNC_ADD);
}

void ShadowPass::AddCaster(const View& view, const PlacedMesh& caster) {
    if (!CastsIntoView(view, caster.bounds)) return;
    const ShadowShape& shape = shapes_[caster.renderer->mesh];
    if (ApparentRadius(view, caster.bounds) < kSmallestDetailedCaster) return AddPart(view, caster, shape.whole);
    for (const ShadowShape::Part& part : shape.parts) AddPart(view, caster, part);
}

void ShadowPass::AddPart(const View& view, const PlacedMesh& caster, const ShadowShape::Part& part) {
    if (batch_.triangleCount() >= kTriangleAllowance) return;
    const Bounds bounds = part.bounds.Transformed(caster.toWorld);
    const float reach = view.look.shadowDistance;
    const Material& material = caster.renderer->material;
    float opacity = Clamp01((reach - glm::distance(view.position, bounds.center())) / (reach * kFadingShare));
    if (material.surface == Material::Surface::Transparent) opacity *= 0.6f * Clamp01(material.tint.a);
    if (opacity == 0 || !CastsIntoView(view, bounds) || ApparentRadius(view, bounds) < kSmallestPart) return;

    flattened_.clear();
    for (Vec3 point : part.points) flattened_.push_back(Flatten(Vec3(caster.toWorld * Vec4(point, 1)), view.look));
    if (part.convex) {
        const float thickness = std::min({bounds.size().x, bounds.size().y, bounds.size().z});
        KeepOutline(flattened_, 0.01f * thickness * thickness);
        return AddPolygon(view, flattened_, opacity);
    }
    for (size_t i = 0; i < flattened_.size(); i += 3)
        if (material.doubleSided || Turn(flattened_[i], flattened_[i + 1], flattened_[i + 2]) > 0)
            AddPolygon(view, std::span(flattened_).subspan(i, 3), opacity);
}

void ShadowPass::AddPolygon(const View& view, std::span<const Vec3> points, float opacity) {
    const Pixel color = Premultiplied(kWhite.WithAlpha(opacity));
    corners_.clear();
    for (Vec3 point : points) {
        corners_.push_back({point, {}, color});
        shadedGround_ = shadedGround_.value_or(Bounds{point, point}).Including({point, point});
        const Vec4 clip = view.viewProjection * Vec4(point, 1);
        // A shape that reaches behind the camera may leave the screen anywhere.
        const bool behind = clip.w < 1e-3f;
        const Vec2 viewport = Vec2(clip) / std::max(clip.w, 1e-3f) * 0.5f + 0.5f;
        shadedFrom_ = glm::min(shadedFrom_, behind ? Vec2(0) : viewport);
        shadedTo_ = glm::max(shadedTo_, behind ? Vec2(1) : viewport);
    }
    batch_.Add(corners_);
}

std::optional<Bounds> ShadowPass::GroundShadowOf(const View& view, const Bounds& box) {
    if (view.position.y <= view.look.groundHeight + kLift || !CastsIntoView(view, box)) return std::nullopt;
    return Flatten(box, view.look);
}

Vec2 ShadowPass::BlurReach() {
    // The margin that the darkening keeps to, and two texels of the mask for its blur.
    return Vec2(kBlurMargin) + 2.0f / Vec2(kMaskSize);
}

void ShadowPass::Scissor(glm::ivec2 targetSize, const std::optional<PixelRect>& within) const {
    glm::ivec2 from(glm::clamp(shadedFrom_ - kBlurMargin, 0.0f, 1.0f) * Vec2(targetSize));
    glm::ivec2 to(glm::clamp(shadedTo_ + kBlurMargin, 0.0f, 1.0f) * Vec2(targetSize));
    if (within) {
        from = glm::max(from, glm::ivec2(within->x, within->y));
        to = glm::min(to, glm::ivec2(within->x + within->width, within->y + within->height));
    }
    glScissor(from.x, from.y, std::max(to.x - from.x, 0), std::max(to.y - from.y, 0));
}

void ShadowPass::Darken(const View& view, glm::ivec2 targetSize, const std::optional<PixelRect>& within) {
    if (!shadedGround_) return;
    const Vec3 margin(2, 0, 2);
    const Vec3 a = shadedGround_->min - margin, b = shadedGround_->max + margin;
    batch_.Add({{{a}, {{a.x, a.y, b.z}}, {b}, {{b.x, a.y, a.z}}}});

    const gl::Enabled blend(GL_BLEND), scissor(GL_SCISSOR_TEST);
    Scissor(targetSize, within);
    darken_.Use().Set("uViewProjection", view.viewProjection);
    darken_.Set("uPixelSize", 1.0f / Vec2(targetSize));
    darken_.Set("uColor", view.look.shadowColor);
    darken_.Set("uReach", kBlurReach / Vec2(kMaskSize));
    glBindTexture(GL_TEXTURE_2D, mask_.image());
    batch_.Flush(counts_);
}

}  // namespace corvenly
