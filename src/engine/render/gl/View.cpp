#include "engine/render/gl/View.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ScreenSpace.h"
#include "engine/render/Stage.h"
#include "engine/scene/Service.h"

namespace corvenly {
namespace {

/// Towards the lamp, in a studio camera's own axes.
const Vec3 kStudioLamp{-0.45f, 0.65f, -0.65f};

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

/// For values without padding.
template <class... Values>
void Mix(size_t& hash, const Values&... values) {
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
    for (int side = 0; side < 6; ++side)
        planes_[size_t(side)] =
            glm::row(viewProjection, 3) + glm::row(viewProjection, side / 2) * (side % 2 ? -1.0f : 1.0f);
    GatherMeshes();
    GatherParticles();
}

bool View::Sees(const Bounds& world) const {
    const Vec4 center(world.center(), 1);
    const Vec3 half = world.size() * 0.5f;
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
        if (material.surface != Material::Surface::Opaque && material.tint.a <= 0) continue;
        const Bounds bounds = renderer->worldBounds();
        const PlacedMesh placed{renderer, renderer->object().localToWorld(), bounds,
                                glm::distance(position, bounds.center())};
        if (!std::isfinite(placed.distance) || bounds.min == bounds.max) continue;
        if (Sees(bounds)) meshes.push_back(placed);
        if (look.shadowColor.a > 0 && material.castsShadow && material.surface != Material::Surface::Additive &&
            placed.distance - bounds.radius() < look.shadowDistance)
            casters.push_back(placed);
    }
    std::ranges::stable_sort(meshes, {}, &PlacedMesh::distance);
    std::ranges::stable_sort(casters, {}, &PlacedMesh::distance);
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
    std::ranges::stable_sort(particles, std::greater{}, depthOf);
}

size_t View::Fingerprint() const {
    size_t hash = 1;
    Mix(hash, viewProjection, camera.clear, camera.background, particles.size());
    for (const PlacedMesh& placed : meshes) {
        const Material& material = placed.renderer->material;
        Mix(hash, placed.renderer->mesh->id(), placed.toWorld, material.tint, material.surface, material.shine,
            material.unlit, material.doubleSided);
    }
    return hash;
}

}  // namespace corvenly
