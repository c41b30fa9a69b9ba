/*
 * Turns a subject into templates to photograph, wrapping each mesh of a matching set in a template
 * that adds a renderer for it, so that Studio can treat sets and registered templates alike.
 */
#include "Exhibits.h"

#include "content/models/TargetModels.h"
#include "content/models/WeaponModels.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace corvenly {
namespace {

struct MeshSet {
    const char* name;
    int count;
    MeshPtr (*mesh)(int index);
};

/// Meshes that have no template of their own.
constexpr MeshSet kSets[] = {
    {"targets", kTargetKinds, models::Target},
    {"shields", kBoardKinds, models::Shield},
    {"trophies", models::kTrophyKinds, models::Trophy},
    {"weapons", models::kWeaponKinds, [](int index) { return models::Weapon(index).whole; }},
};

}  // namespace

std::vector<Template> FindExhibits(const std::string& subject) {
    std::vector<Template> exhibits;
    // The name is compared whole and with case, so a set that does not match ends its inner loop
    // at once; exhibits are named by index, from "0".
    for (const MeshSet& set : kSets)
        for (int i = 0; subject == set.name && i < set.count; ++i)
            exhibits.emplace_back(std::to_string(i),
                                  [mesh = set.mesh(i)](GameObject& root) { root.Add<MeshRenderer>(mesh); });
    for (const std::string& path : TemplatePaths(subject)) exhibits.push_back(LoadTemplate(path));
    if (exhibits.empty()) throw std::runtime_error("there is no set or template called " + subject);
    return exhibits;
}

}  // namespace corvenly
