#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

namespace corvenly {

class GameObject;

/// A name and the code that builds an object tree. Cheap to copy; an empty one tests false.
class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template() = default;
    Template(std::string name, Builder builder);

    explicit operator bool() const { return data_ != nullptr; }
    /// Both throw for an empty template.
    const std::string& name() const;
    void Build(GameObject& root) const;

private:
    struct Data;
    const Data& data() const;
    std::shared_ptr<const Data> data_;
};

/// Registers a template under a resource path, replacing an earlier one. Its name is the path's last segment.
void RegisterTemplate(std::string_view path, Template::Builder builder);
void RegisterTemplate(std::string_view path, Template source);
/// The template at a path, letter case aside; empty when there is none.
Template LoadTemplate(std::string_view path);
/// The registered paths that begin with `prefix`, sorted.
std::vector<std::string> TemplatePaths(std::string_view prefix = "");

/// Builds a template on an inactive tree named after it plus "(Clone)", puts that under `parent` with the local pose
/// the builder gave it, and activates it unless the builder switched its root off.
GameObject& Instantiate(const Template& source, GameObject* parent = nullptr);
/// The same at a world position and rotation, which hold before any notice runs.
GameObject& Instantiate(const Template& source, Vec3 position, Quat rotation, GameObject* parent = nullptr);
/// A fresh copy of a widget made by `GameObject::AddChild(Template)` or `Instantiate`: its builder runs again, and the
/// copy takes the widget's name, local pose and active flag.
GameObject& Instantiate(const GameObject& widget, GameObject* parent = nullptr);

}  // namespace corvenly
