#include "engine/render/gl/SceneChanges.h"

#include <algorithm>
#include <limits>

#include "engine/render/Stage.h"
#include "engine/render/gl/ListChanges.h"
#include "engine/render/gl/ShadowPass.h"
#include "engine/scene/Service.h"

namespace corvenly {
namespace {

constexpr float kWholeScreen = 1;

/// Where on the screen a box in the world is seen, from -1 to 1 on both axes, `margin` wider: all of it where the box
/// reaches behind the camera.
Vec4 AreaOf(const View& view, const Bounds& box, Vec2 margin = {}) {
    Vec2 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z);
        const Vec4 clip = view.viewProjection * Vec4(point, 1);
        if (!(clip.w > 1e-4f)) return {-kWholeScreen, -kWholeScreen, kWholeScreen, kWholeScreen};
        low = glm::min(low, Vec2(clip) / clip.w);
        high = glm::max(high, Vec2(clip) / clip.w);
    }
    return {low - margin, high + margin};
}

/// The pixels of a target of `size` within an area, grown by `margin`; none when it misses the target.
std::optional<PixelRect> PixelsOf(const Vec4& area, glm::ivec2 size, int margin) {
    const Vec2 low = glm::max(Vec2(area), Vec2(-kWholeScreen));
    const Vec2 high = glm::min(Vec2(area.z, area.w), Vec2(kWholeScreen));
    if (!(low.x < high.x && low.y < high.y)) return std::nullopt;
    const glm::ivec2 from =
        glm::clamp(glm::ivec2(glm::floor((low + 1.0f) * 0.5f * Vec2(size))) - margin, glm::ivec2(0), size);
    const glm::ivec2 to = glm::clamp(glm::ivec2(glm::ceil((high + 1.0f) * 0.5f * Vec2(size))) + margin, from, size);
    return PixelRect{from.x, from.y, to.x - from.x, to.y - from.y};
}

}  // namespace

void SceneChanges::KeepTo(View& view, const PixelRect& part, glm::ivec2 size) {
    std::erase_if(view.meshes, [&](const PlacedMesh& placed) {
        const std::optional<PixelRect> pixels = PixelsOf(AreaOf(view, placed.bounds), size, 1);
        return !pixels || pixels->x >= part.x + part.width || part.x >= pixels->x + pixels->width ||
               pixels->y >= part.y + part.height || part.y >= pixels->y + pixels->height;
    });
}

std::optional<std::vector<PixelRect>> SceneChanges::Since(const View& view, glm::ivec2 size, int margin,
                                                          bool shadowsCut, size_t most) {
    std::vector<PixelRect> changed;
    const auto grow = [&](const Vec4& area) {
        if (const std::optional<PixelRect> pixels = PixelsOf(area, size, margin)) changed.push_back(*pixels);
    };
    // What each stood for then and where, against now: whatever is new, gone or other changes both places.
    const auto compare = [&](const Seens& before, Seens& now, const PlacedMesh& placed, const Vec4& area) {
        const Seen seen{View::SignatureOf(placed), area};
        now[placed.renderer] = seen;
        const auto found = before.find(placed.renderer);
        if (found != before.end() && found->second.signature == seen.signature && found->second.area == area) return;
        grow(area);
        if (found != before.end()) grow(found->second.area);
    };
    Seens meshes, shadows;
    for (const PlacedMesh& placed : view.meshes) compare(meshes_, meshes, placed, AreaOf(view, placed.bounds));
    // Shadows fall beyond their casters' boxes, blurred, and from casters that may stand out of view.
    const Vec2 blur = 2.0f * ShadowPass::BlurReach();
    for (const PlacedMesh& placed : view.casters)
        if (const std::optional<Bounds> ground = ShadowPass::GroundShadowOf(view, placed.bounds))
            compare(shadows_, shadows, placed, AreaOf(view, *ground, blur));
    for (const auto& [before, now] : {std::pair(&meshes_, &meshes), std::pair(&shadows_, &shadows)})
        for (const auto& [renderer, seen] : *before)
            if (!now->contains(renderer)) grow(seen.area);

    const size_t viewSignature = view.CameraSignature();
    // Particles and lines are not followed, and which casters a cut mask leaves out may change with any of them.
    const bool same = filmed_ && viewSignature == viewSignature_ && view.look == look_ && !shadowsCut && !cutBefore_ &&
                      view.particles.empty() && Service<Stage>().lines().empty();
    filmed_ = true;
    viewSignature_ = viewSignature;
    look_ = view.look;
    cutBefore_ = shadowsCut;
    meshes_ = std::move(meshes);
    shadows_ = std::move(shadows);
    if (!same) return std::nullopt;
    return JoinedBoxes(std::move(changed), most);
}

}  // namespace corvenly
