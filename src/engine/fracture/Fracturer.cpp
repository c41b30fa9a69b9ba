/*
 * Breaks objects by cutting their meshes into pieces and giving each piece an object of its own
 * that flies off and shrinks away. Break gathers the unbroken meshes, hides the target, marks what
 * it took, then cuts the merged model and hands every piece to Launch and Keep. All fracturers
 * share one Debris service, with its list of fragments and its random stream. From then on
 * Fragment moves its piece until its life runs out.
 */
#include "engine/fracture/Fracturer.h"

#include <algorithm>
#include <deque>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>

#include "engine/fracture/MeshCutter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Prelude.h"

namespace corvenly {
namespace {

/// Flies, tumbles and bounces by itself, then shrinks away.
class Fragment : public Component {
public:
    Vec3 velocity{};
    Vec3 spin{};  ///< the axis, as long as the degrees a second
    float life = 0;
    /// The height of its centre when it lies on the ground.
    std::optional<float> restHeight;

private:
    static constexpr float kGravity = 9.81f;
    static constexpr float kBounce = 0.35f;
    static constexpr float kGrip = 0.6f;
    static constexpr float kShrinkSeconds = 0.35f;

    void Update() override {
        const float seconds = Time::delta();
        life -= seconds;
        if (life <= 0) return Destroy(object());
        velocity.y -= kGravity * seconds;
        Vec3 position = object().position() + velocity * seconds;
        if (restHeight && position.y < *restHeight && velocity.y < 0) {
            position.y = *restHeight;
            // A piece that lands at 4 units a second leaves upwards at 1.4 and keeps 0.6 of its
            // sideways speed.
            velocity *= Vec3(kGrip, -kBounce, kGrip);
            spin *= kGrip;
        }
        object().SetPosition(position);
        // The length of the spin is its rate, so dividing by it leaves the axis. The threshold
        // also keeps a zero spin from being divided by zero.
        if (const float rate = glm::length(spin); rate > 1) object().RotateWorld(spin / rate, rate * seconds);
        // Full size until the last 0.35 s; with 0.07 s left the scale is 0.2.
        object().SetLocalScale(Clamp01(life / kShrinkSeconds));
    }
};

/// On an object whose mesh has been broken, so that it does not break twice. Showing the object again mends it.
class BreakMark : public Component {
public:
    bool broken = false;

private:
    void OnEnable() override { broken = false; }
};

struct Debris {
    Ref<Fracturer> shared;
    std::deque<Ref<GameObject>> fragments;  ///< oldest first
    RandomStream random{0xb4ea};
};

// Break and MeshCentroid both choose meshes here, so the centre fits what is cut from the target.
std::vector<MeshRenderer*> UnbrokenMeshes(const GameObject& object) {
    std::vector<MeshRenderer*> renderers = object.GetAllInChildren<MeshRenderer>();
    std::erase_if(renderers, [](const MeshRenderer* renderer) {
        const auto* mark = renderer->object().Get<BreakMark>();
        return !renderer->mesh || !renderer->enabled() || (mark && mark->broken);
    });
    return renderers;
}

/// The meshes as one model, as they stand and look in the world but about `origin`.
std::vector<Polygon> Merged(const std::vector<MeshRenderer*>& renderers, Vec3 origin) {
    std::vector<Polygon> model;
    for (const MeshRenderer* renderer : renderers) {
        std::vector<Polygon> faces;
        AppendPolygons(*renderer->mesh, faces);
        // The object's own transform acts first, then the shift. Break adds the origin back when
        // it places each piece.
        TransformPolygons(faces, glm::translate(Mat4(1), -origin) * renderer->object().localToWorld());
        for (Polygon& face : faces) {
            // The tint goes into the corners because meshes of different tints end up in one model
            // with one material.
            for (Vertex& corner : face) corner.color = corner.color * renderer->material.tint;
            model.push_back(std::move(face));
        }
    }
    return model;
}

void Launch(Fragment& fragment, const Fracturer& blast, const Bounds& piece, RandomStream& random) {
    const Vec3 position = fragment.object().position();
    const Vec3 away = position - blast.object().position();
    // With a radius of 0.2, a piece 0.25 away takes 0.8 of the force, and one 1 away takes 0.5
    // rather than 0.2.
    const float reach = std::max(0.5f, Clamp01(blast.radius / glm::length(away)));
    const Vec3 heading = Normalized(away) * 0.8f + blast.pushDirection * 0.5f + kUp * 0.7f;
    fragment.velocity = (heading + random.InsideUnitSphere() * 0.3f) * (blast.force * reach * random.Range(0.7f, 1.1f));
    // Long pieces tumble slowly.
    const float tumble = std::min(540.0f, 45 * blast.force / std::max(piece.radius(), 0.01f));
    // At force 3 a piece of radius 0.5 has a tumble of 45 * 3 / 0.5 = 270, and the random factor
    // takes between half and all of it.
    fragment.spin = random.OnUnitSphere() * (tumble * random.Range(0.5f, 1.0f));
    fragment.life = random.Range(1.6f, 2.3f);
    const Vec3 size = piece.size();
    const float restHeight = blast.groundHeight + std::min({size.x, size.y, size.z}) / 2;
    // A piece comes to rest at half its thinnest side above the ground: 0.2 for one of 1 by 0.4 by
    // 2. If its centre starts lower than that, the starting height is used, so the first bounce
    // does not lift it.
    if (position.y >= blast.groundHeight) fragment.restHeight = std::min(restHeight, position.y);
}

void Keep(GameObject& fragment) {
    auto& fragments = Service<Debris>().fragments;
    // Lives differ, so spent fragments leave empty references anywhere in the list. They are
    // cleared first, or they would count towards the limit.
    std::erase(fragments, Ref<GameObject>());
    fragments.emplace_back(fragment);
    if (int(fragments.size()) <= Fracturer::kMaxLiveFragments) return;
    fragments.front()->SetActive(false);
    Destroy(fragments.front());
    fragments.pop_front();
}

}  // namespace

Fracturer& Fracturer::Shared() {
    Ref<Fracturer>& shared = Service<Debris>().shared;
    // A Fracturer already in the scene is taken before a new one is made.
    if (!shared) shared = FindComponent<Fracturer>();
    if (!shared) shared = GameObject::Create("Fracturer").Add<Fracturer>();
    return *shared;
}

void Fracturer::Break(GameObject& target) {
    // Must be measured before the marks are set, since afterwards no unbroken mesh would be found.
    const Vec3 origin = MeshCentroid(target);
    std::vector<MeshRenderer*> renderers = UnbrokenMeshes(target);
    // When this object lies under the target its meshes are gathered already, and adding them
    // again would cut them twice.
    if (breakSelf && !object().IsUnder(target))
        for (MeshRenderer* own : UnbrokenMeshes(object())) {
            renderers.push_back(own);
            // Hiding the target does not hide this object, so its meshes are switched off one by
            // one.
            own->SetEnabled(false);
        }
    target.SetActive(false);
    if (renderers.empty()) return;
    for (MeshRenderer* renderer : renderers) renderer->object().GetOrAdd<BreakMark>().broken = true;

    RandomStream& random = Service<Debris>().random;
    const Color inside = renderers[0]->mesh->inside();
    // With more pieces than the limit, Keep would throw out the first pieces of this same break.
    const int count = std::min(fragmentCount, kMaxLiveFragments);
    for (std::vector<Polygon>& piece : CutIntoPieces(Merged(renderers, origin), count, random, inside)) {
        const Bounds bounds = BoundsOf(piece);
        // Centring the piece on its own bounds makes it spin and shrink about its middle; the
        // object's position makes up for the shift.
        TransformPolygons(piece, glm::translate(Mat4(1), -bounds.center()));
        GameObject& fragment = GameObject::Create("Fragment");
        fragment.SetPosition(origin + bounds.center());
        // Merged has put the tints into the corner colours, so a tint left on the material would
        // be applied twice.
        fragment.Add<MeshRenderer>(MeshFromPolygons(piece), renderers[0]->material).material.tint = kWhite;
        Launch(fragment.Add<Fragment>(), *this, bounds, random);
        Keep(fragment);
    }
}

int Fracturer::liveFragments() const {
    return int(std::ranges::count_if(Service<Debris>().fragments, [](const auto& fragment) { return bool(fragment); }));
}

// This is the centre of the box around all the meshes, not an average of their corners, so a
// finely modelled part does not pull it over.
Vec3 MeshCentroid(const GameObject& object) {
    std::optional<Bounds> all;
    for (const MeshRenderer* renderer : UnbrokenMeshes(object))
        all = all ? all->Including(renderer->worldBounds()) : renderer->worldBounds();
    return all ? all->center() : object.position();
}

}  // namespace corvenly
