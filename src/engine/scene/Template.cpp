/*
 * Stores builders of object trees under paths and makes objects from them. LoadTemplate finds a
 * template in the Registry service, and AddChild and the Instantiate overloads pass theirs to
 * Make. Make creates a held root, runs the builder, applies the caller's placement and only then
 * releases the tree.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/scene/World.h"

namespace corvenly {
namespace {

struct Registry {
    struct Entry {
        std::string path;
        Template source;
    };
    std::map<std::string, Entry> byKey;
};

// Folds ASCII capitals only, so "UI/Shop" and "ui/shop" name the same entry.
std::string KeyOf(std::string_view path) {
    std::string key(path);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    return key;
}

/// Builds a held tree, lets `prepare` adjust it and releases it.
template <class Prepare>
GameObject& Make(const Template& source, std::string name, GameObject* parent, Prepare prepare) {
    World& world = World::Current();
    GameObject& root = world.CreateHeld(std::move(name), parent, source);
    try {
        source.Build(root);
    } catch (...) {
        // A builder that throws leaves no half-built tree held; the caller still gets the
        // exception.
        Destroy(root);
        throw;
    }
    // Runs after the builder, so the caller's placement overrides what the builder set on the
    // root.
    prepare(root);
    world.Release(root);
    return root;
}

}  // namespace

struct Template::Data {
    std::string name;
    Builder builder;
};

Template::Template(std::string name, Builder builder)
    : data_(std::make_shared<Data>(Data{std::move(name), std::move(builder)})) {}

const Template::Data& Template::data() const {
    // LoadTemplate returns an empty template for an unknown path, so a mistyped path shows up here
    // on first use.
    if (!data_) throw std::logic_error("use of an empty template");
    return *data_;
}

const std::string& Template::name() const {
    return data().name;
}

void Template::Build(GameObject& root) const {
    data().builder(root);
}

void RegisterTemplate(std::string_view path, Template::Builder builder) {
    // "fx/Spark" gives "Spark". Without a slash, `npos + 1` wraps to 0 and the whole path is the
    // name.
    RegisterTemplate(path, Template(std::string(path.substr(path.rfind('/') + 1)), std::move(builder)));
}

void RegisterTemplate(std::string_view path, Template source) {
    Service<Registry>().byKey[KeyOf(path)] = {std::string(path), std::move(source)};
}

Template LoadTemplate(std::string_view path) {
    const auto& byKey = Service<Registry>().byKey;
    const auto found = byKey.find(KeyOf(path));
    return found == byKey.end() ? Template() : found->second.source;
}

std::vector<std::string> TemplatePaths(std::string_view prefix) {
    std::vector<std::string> paths;
    // The prefix is matched against the path as registered, so case counts here, unlike in
    // LoadTemplate.
    for (const auto& [key, entry] : Service<Registry>().byKey)
        if (entry.path.starts_with(prefix)) paths.push_back(entry.path);
    return paths;
}

GameObject& GameObject::AddChild(const Template& source) {
    return Make(source, source.name(), this, [](GameObject&) {});
}

GameObject& Instantiate(const Template& source, GameObject* parent) {
    return Make(source, source.name() + "(Clone)", parent, [](GameObject&) {});
}

GameObject& Instantiate(const Template& source, Vec3 position, Quat rotation, GameObject* parent) {
    return Make(source, source.name() + "(Clone)", parent, [&](GameObject& root) {
        root.SetPosition(position);
        root.SetRotation(rotation);
    });
}

GameObject& Instantiate(const GameObject& widget, GameObject* parent) {
    // Built afresh from the widget's origin. Only the name, local transform and active flag are
    // taken from the widget; other changes made to it since are not carried over.
    return Make(World::OriginOf(widget), widget.name() + "(Clone)", parent, [&](GameObject& root) {
        root.SetLocalPosition(widget.localPosition());
        root.SetLocalRotation(widget.localRotation());
        root.SetLocalScale(widget.localScale());
        root.SetActive(widget.activeSelf());
    });
}

}  // namespace corvenly
