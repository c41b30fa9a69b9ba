/*
 * Works out, as a View is built, what a camera draws: its matrix and planes, its light, and the
 * meshes, shadow casters and particles in drawing order. The opaque solids of the meshes in view
 * are laid onto a coarse grid over the screen, which keeps for each cell the depth beyond which
 * nothing shows. The grid then drops the meshes behind it, and stays to answer Hidden and Covered
 * afterwards. Hashes of the camera and of each mesh let one film be compared with the next.
 */
#include "engine/render/gl/View.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <optional>

#include "engine/render/ScreenSpace.h"
#include "engine/render/Stage.h"
#include "engine/scene/Service.h"

namespace corvenly {
namespace {

/// Towards the lamp, in a studio camera's own axes.
const Vec3 kStudioLamp{-0.45f, 0.65f, -0.65f};

// A camera that draws into a texture takes the studio lamp, turned with the camera, and ignores
// every atmosphere; another takes the last atmosphere in the list. The sunlight is normalized at
// the end, whichever it came from.
AtmosphereLook LookFor(const Camera& camera) {
    const std::vector<Atmosphere*>& atmospheres = Service<Stage>().atmospheres;
    AtmosphereLook look;
    look.shadowColor = kClear;
    if (camera.targetTexture) {
        look.towardsSun = camera.object().rotation() * kStudioLamp;
        look.fogColor = kClear;
    } else if (!atmospheres.empty()) {
        look = *atmospheres.back();
    }
    look.towardsSun = Normalized(look.towardsSun);
    return look;
}

/// Corners nearer than this, in clip space, are taken to be behind the camera.
constexpr float kNearestW = 1e-4f;
/// The grid over the screen through which solids hide what stands behind them: cells of about ten pixels.
constexpr glm::ivec2 kCoverCells{54, 96};

// Positive when the point lies to the left of the way from one to the other: from (0, 0) to (1,
// 0), the point (0, 1) gives 1. Zero means that all three are in line.
float Turn(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 a = to - from, b = point - from;
    return a.x * b.y - a.y * b.x;
}

/// The convex outline round some points, anticlockwise, without points in the middle of its sides.
std::vector<Vec2> Outline(std::vector<Vec2> points) {
    // The first pass over the sorted points builds the lower half, the second, over them reversed,
    // the upper. Each half drops its last point, as the other half begins with it. Points all in
    // line leave fewer than three, which the caller takes as no area.
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> outline;
    for (int half = 0; half < 2; ++half) {
        const size_t start = outline.size();
        for (Vec2 point : points) {
            while (outline.size() >= start + 2 && Turn(outline.end()[-2], outline.back(), point) <= 0)
                outline.pop_back();
            outline.push_back(point);
        }
        outline.pop_back();
        std::ranges::reverse(points);
    }
    return outline;
}

/// Where a level line crosses a convex outline, from its least to its greatest x; none where it misses.
std::optional<Vec2> SpanAt(const std::vector<Vec2>& outline, float y) {
    // The span starts inside out, so a line that crosses no side is told by its low end staying
    // above its high one. A level side gives both its ends, which also avoids dividing by its zero
    // height.
    Vec2 span(std::numeric_limits<float>::max(), -std::numeric_limits<float>::max());
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        if (std::min(a.y, b.y) > y || std::max(a.y, b.y) < y) continue;
        const float x = a.y == b.y ? a.x : a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
        const float other = a.y == b.y ? b.x : x;
        span = {std::min({span.x, x, other}), std::max({span.y, x, other})};
    }
    if (span.x > span.y) return std::nullopt;
    return span;
}

/// The cell under a point of the screen, from -1 to 1 on both axes, kept on the grid.
glm::ivec2 CellAt(Vec2 point) {
    // The middle of the screen, x = 0, falls in column 27 of 54, and x = 1 is brought back from 54
    // to 53. The first clamp is made on floats, because a float too large for an int has no
    // defined conversion.
    const Vec2 cell = glm::floor((point + 1.0f) * 0.5f * Vec2(kCoverCells));
    return glm::clamp(glm::ivec2(glm::clamp(cell, Vec2(-1), Vec2(kCoverCells))), glm::ivec2(0), kCoverCells - 1);
}

Vec2 CellCorner(int x, int y) {
    return Vec2(x, y) / Vec2(kCoverCells) * 2.0f - 1.0f;
}

/// For values without padding.
template <class... Values>
void Mix(size_t& hash, const Values&... values) {
    // Each value's bytes are hashed and folded in turn, so the same values in another order give
    // another hash.
    const std::hash<std::string_view> hashOf;
    ((hash = hash * 1'000'003 ^ hashOf({reinterpret_cast<const char*>(&values), sizeof values})), ...);
}

}  // namespace

View::View(const Camera& camera)
    : camera(camera),
      studio(camera.targetTexture != nullptr),
      look(LookFor(camera)),
      position(camera.object().position()),
      right(camera.object().right()),
      up(camera.object().up()),
      forward(camera.object().forward()),
      eye(camera.orthographic ? Vec4(-forward, 0) : Vec4(position, 1)),
      viewProjection(glm::scale(Mat4(1), {1, studio ? -1 : 1, 1}) * camera.projection() * camera.view()) {
    // A point is in view where its clip x, y and z each lie from -w to w. Sides 0 and 1 are w + x
    // and w - x, and so on for y and z; each is at least zero on the inner side. Sees needs them,
    // so they come before the gathering.
    for (int side = 0; side < 6; ++side)
        planes_[size_t(side)] =
            glm::row(viewProjection, 3) + glm::row(viewProjection, side / 2) * (side % 2 ? -1.0f : 1.0f);
    GatherMeshes();
    GatherParticles();
}

bool View::Sees(const Bounds& world) const {
    const Vec4 center(world.center(), 1);
    const Vec3 half = world.size() * 0.5f;
    // A box fails only when it lies wholly outside one plane: its centre's height over the plane
    // plus its reach along the normal is below zero. One just off a corner of the view may still
    // pass, which costs drawing but loses nothing.
    return std::ranges::all_of(
        planes_, [&](Vec4 plane) { return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0; });
}

bool View::Films(const GameObject& object) const {
    return camera.cullingMask >> object.layer() & 1;
}

void View::GatherMeshes() {
    for (const MeshRenderer* renderer : Service<Stage>().meshes.members()) {
        if (!renderer->mesh || !Films(renderer->object())) continue;
        const Material& material = renderer->material;
        // An opaque surface is drawn whatever its tint's alpha, so only the others are skipped at
        // zero.
        if (material.surface != Material::Surface::Opaque && material.tint.a <= 0) continue;
        const Bounds bounds = renderer->worldBounds();
        const PlacedMesh placed{renderer, renderer->object().localToWorld(), bounds,
                                glm::distance(position, bounds.center())};
        // A distance that is not a number would break the ordering that the sorts below rely on.
        if (!std::isfinite(placed.distance) || bounds.min == bounds.max) continue;
        if (Sees(bounds)) meshes.push_back(placed);
        // Casters are taken without asking Sees, since one out of view may throw its shadow into
        // it. The near side of its sphere counts: at distance 50 with radius 5, it is kept for a
        // shadow distance of 48.
        if (look.shadowColor.a > 0 && material.castsShadow && material.surface != Material::Surface::Additive &&
            placed.distance - bounds.radius() < look.shadowDistance)
            casters.push_back(placed);
    }
    // Nearest first, with ties in the stage's order. The shadow pass runs out of room on the
    // casters it is given last, so these must be the furthest.
    std::ranges::stable_sort(meshes, {}, &PlacedMesh::distance);
    std::ranges::stable_sort(casters, {}, &PlacedMesh::distance);
    GatherOccluders();
    // What is hidden still costs a software rasteriser its pixels, for the depth test to throw them away.
    std::erase_if(meshes, [this](const PlacedMesh& placed) { return Hidden(placed.bounds); });
}

// Each cell keeps the least of the far depths of the solids that cover it whole, or infinity where
// none does. Two solids that cover half a cell each do not add up, so the grid may miss something
// hidden but does not join gaps.
void View::GatherOccluders() {
    std::vector<Vec2> seen;
    for (const PlacedMesh& placed : meshes) {
        if (placed.renderer->material.surface != Material::Surface::Opaque) continue;
        for (const std::vector<Vec3>& solid : placed.renderer->solids) {
            seen.clear();
            float farthest = 0;
            bool before = true;
            for (const Vec3 corner : solid) {
                const Vec3 world(placed.toWorld * Vec4(corner, 1));
                const Vec4 clip = viewProjection * Vec4(world, 1);
                // A solid cut by the near plane is drawn smaller than its corners' outline: it hides nothing.
                before &= clip.w > kNearestW && clip.z + clip.w > 0;
                seen.push_back(Vec2(clip) / clip.w);
                farthest = std::max(farthest, glm::dot(world - position, forward));
            }
            if (!before) continue;
            const std::vector<Vec2> outline = Outline(seen);
            // A solid seen edge on has no area to hide anything with.
            if (outline.size() < 3) continue;
            // A cell is hidden where all four of its corners are inside the outline: as the outline is convex, where
            // its sides lie within the outline's span along both lines of the grid that bound it.
            Vec2 low = outline[0], high = outline[0];
            for (Vec2 point : outline) low = glm::min(low, point), high = glm::max(high, point);
            const glm::ivec2 from = CellAt(low), to = CellAt(high);
            if (hiddenBeyond_.empty())
                hiddenBeyond_.assign(size_t(kCoverCells.x * kCoverCells.y), std::numeric_limits<float>::infinity());
            // The upper line of one row is the lower line of the next, so each line is crossed
            // with the outline once.
            std::optional<Vec2> below = SpanAt(outline, CellCorner(0, from.y).y);
            for (int y = from.y; y <= to.y; ++y) {
                const std::optional<Vec2> above = SpanAt(outline, CellCorner(0, y + 1).y);
                if (below && above) {
                    const float left = std::max(below->x, above->x), right = std::min(below->y, above->y);
                    // Rounding inwards leaves out cells covered in part: a span from -0.5 to 0.5
                    // gives 13.5 and 40.5, so columns 14 to 39.
                    const int first = int(std::ceil((left + 1) * 0.5f * float(kCoverCells.x)));
                    const int last = int(std::floor((right + 1) * 0.5f * float(kCoverCells.x))) - 1;
                    for (int x = std::max(first, 0); x <= std::min(last, kCoverCells.x - 1); ++x) {
                        float& beyond = hiddenBeyond_[size_t(y * kCoverCells.x + x)];
                        beyond = std::min(beyond, farthest);
                    }
                }
                below = above;
            }
        }
    }
}

// Asks only whether a solid fills each cell, at whatever depth. The high end is drawn in slightly,
// so that an area ending on a line of the grid does not take in the next cell.
bool View::Covered(Vec2 low, Vec2 high) const {
    if (hiddenBeyond_.empty()) return false;
    const glm::ivec2 from = CellAt(low), to = CellAt(high - 1e-6f);
    for (int y = from.y; y <= to.y; ++y)
        for (int x = from.x; x <= to.x; ++x)
            if (std::isinf(hiddenBeyond_[size_t(y * kCoverCells.x + x)])) return false;
    return true;
}

// None when a corner is not clearly in front of the camera, as dividing by its w would put it in a
// false place. Hidden and ShowsClearly then both answer as if the box may be seen.
std::optional<std::pair<Vec2, Vec2>> View::Seen(const Bounds& world) const {
    Vec2 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (const Vec3 corner : SolidBox(world)) {
        const Vec4 clip = viewProjection * Vec4(corner, 1);
        if (!(clip.w > kNearestW)) return std::nullopt;
        const Vec2 seen = Vec2(clip) / clip.w;
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    return std::pair(low, high);
}

bool View::Hidden(const Bounds& world, Vec2 margin) const {
    if (hiddenBeyond_.empty()) return false;
    const auto seen = Seen(world);
    if (!seen) return false;
    float nearest = std::numeric_limits<float>::max();
    for (const Vec3 corner : SolidBox(world)) nearest = std::min(nearest, glm::dot(corner - position, forward));
    const glm::ivec2 from = CellAt(seen->first - margin), to = CellAt(seen->second + margin);
    // Every cell the box touches must be filled by a solid that ends before the box begins: one
    // ending at depth 10 hides a box from 12 on, but not one from 9. An unfilled cell holds
    // infinity and so fails.
    for (int y = from.y; y <= to.y; ++y)
        for (int x = from.x; x <= to.x; ++x)
            if (!(hiddenBeyond_[size_t(y * kCoverCells.x + x)] < nearest)) return false;
    return true;
}

bool View::ShowsClearly(const Bounds& world, Vec2 margin) const {
    if (clearLow == Vec2(-1) && clearHigh == Vec2(1)) return true;
    const auto seen = Seen(world);
    // The box, grown by the margin, must overlap the clear area on both axes; merely touching its
    // edge does not count.
    return !seen || (glm::all(glm::lessThan(seen->first - margin, clearHigh)) &&
                     glm::all(glm::greaterThan(seen->second + margin, clearLow)));
}

void View::GatherParticles() {
    const auto depthOf = [&](const ParticleSystem* system) {
        return glm::dot(system->object().position() - position, forward);
    };
    for (const ParticleSystem* system : ParticleSystem::Running()) {
        const GameObject& object = system->object();
        if (system->particleCount() == 0 || !Films(object) || object.GetInParent<ScreenSpace>()) continue;
        // A studio is redrawn for as long as it has particles, so it takes only the emitters that stand in it.
        if (!studio || Sees({object.position(), object.position()})) particles.push_back(system);
    }
    // Furthest first, the reverse of the meshes, and by depth along the view rather than by
    // distance.
    std::ranges::stable_sort(particles, std::greater{}, depthOf);
}

// Takes in the meshes left after hiding, in their sorted order, but only the number of particle
// systems; casters are not included.
size_t View::Fingerprint() const {
    size_t hash = CameraSignature();
    Mix(hash, particles.size());
    for (const PlacedMesh& placed : meshes) Mix(hash, SignatureOf(placed));
    return hash;
}

// The look is not part of this, so SceneChanges compares it separately.
size_t View::CameraSignature() const {
    size_t hash = 1;
    Mix(hash, viewProjection, camera.clear, camera.background);
    return hash;
}

size_t View::SignatureOf(const PlacedMesh& placed) {
    size_t hash = 1;
    const Material& material = placed.renderer->material;
    // SceneChanges takes an equal signature at an equal place for no change, so whatever alters
    // how a mesh is drawn has to be mixed in here.
    Mix(hash, placed.renderer->mesh->id(), placed.toWorld, material.tint, material.surface, material.shine,
        material.unlit, material.fogged, material.doubleSided, material.castsShadow);
    return hash;
}

}  // namespace corvenly
