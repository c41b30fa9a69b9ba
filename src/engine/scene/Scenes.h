#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace corvenly {

class GameObject;

/// Builds a scene: each child it adds to `scene` becomes a root object. All creation notices run after it returns.
using SceneBuilder = std::function<void(GameObject& scene)>;

void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
bool SceneExists(int buildIndex);
/// -1 before the first load.
int ActiveSceneIndex();

/// Builds a scene beside the loaded one, at once.
void AddScene(const SceneBuilder& builder);

/// At the start of the next frame, destroys every root that does not survive loads and builds the scene. Of several
/// loads the one asked for last stands. Throws for an unknown scene.
void LoadScene(int buildIndex);
void LoadScene(std::string_view name);

/// A load whose scene is not shown until it is allowed to be.
class SceneLoad {
public:
    struct State;
    explicit SceneLoad(std::shared_ptr<State> state) : state_(std::move(state)) {}

    /// 0 in the frame it began, 0.9 while it waits for `AllowActivation`, 1 when done or overtaken.
    float progress() const;
    bool done() const { return progress() >= 1; }
    void AllowActivation() const;

private:
    std::shared_ptr<State> state_;
};

SceneLoad LoadSceneHeld(int buildIndex);

}  // namespace corvenly
