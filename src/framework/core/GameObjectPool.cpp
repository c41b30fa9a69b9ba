/*
 * Hands out scene objects by template name and reuses those that are switched off. Closing an
 * object only deactivates it, which is what makes it free for the next `CreateObject`; the
 * `Remove` methods destroy instances and drop their keys. The map holds references that turn null
 * when an object is destroyed elsewhere, so they are checked before use.
 */
#include "framework/core/GameObjectPool.h"

#include <algorithm>

namespace corvenly {
namespace {

// Counts the object itself too: one with two childless children gives 3.
int ObjectsIn(const GameObject& tree) {
    int count = 1;
    for (const GameObject* part : tree.children()) count += ObjectsIn(*part);
    return count;
}

}  // namespace

GameObject& GameObjectPool::CreateObject(const Template& obj, Vec3 pos, Quat direction, bool isOnlyScene) {
    const std::string& key = obj.name();
    const auto [entry, isNew] = gameObjectPool.try_emplace(key);
    if (isNew && isOnlyScene && std::ranges::count(OnlySceneKey, key) == 0) OnlySceneKey.push_back(key);

    std::vector<Ref<GameObject>>& instances = entry->second;
    // Has to come before the search, which calls `activeSelf` on every entry left.
    std::erase(instances, nullptr);
    const auto free = std::ranges::find_if(instances, [](const auto& instance) { return !instance->activeSelf(); });
    if (free == instances.end()) {
        GameObject& made = Instantiate(obj, pos, direction);
        // Looked up again, since the new object's creation notices may have used the pool.
        gameObjectPool[key].push_back(made);
        return made;
    }

    GameObject& reused = **free;
    reused.SetPosition(pos);
    reused.SetRotation(direction);
    // The reset happens while the object is still inactive, so it is back in its first state when
    // activation takes effect.
    if (IReset* state = reused.Get<IReset>()) state->ResetStatus();
    reused.SetActive(true);
    reused.SetAsLastSibling();
    return reused;
}

GameObject& GameObjectPool::CreateObject(const Template& obj, GameObject& parent) {
    GameObject& instance = CreateObject(obj, parent.position(), parent.rotation());
    instance.SetParent(&parent, false);
    return instance;
}

void GameObjectPool::CloseGameObjectImmediately(Ref<GameObject> obj) {
    if (obj) obj->SetActive(false);
}

void GameObjectPool::CloseGameObjectDelay(Ref<GameObject> obj, float delayTime) {
    StartRoutine(CloseDelay(obj, delayTime));
}

// Takes `obj` by value, because the routine outlives the call that started it.
Routine GameObjectPool::CloseDelay(Ref<GameObject> obj, float delayTime) {
    co_await Seconds(delayTime);
    CloseGameObjectImmediately(obj);
}

void GameObjectPool::CloseGameObjectWithKey(const std::string& key) {
    const auto entry = gameObjectPool.find(key);
    if (entry == gameObjectPool.end()) return;
    // Walks a copy, so the list may change while instances are being switched off.
    for (const Ref<GameObject>& instance : std::vector(entry->second)) CloseGameObjectImmediately(instance);
}

void GameObjectPool::RemoveOnlyScene() {
    for (const std::string& key : OnlySceneKey) RemoveKeyByName(key);
    OnlySceneKey.clear();
}

void GameObjectPool::RemoveAll() {
    while (!gameObjectPool.empty()) RemoveKeyByName(gameObjectPool.begin()->first);
}

void GameObjectPool::RemoveKeyByName(const std::string& objName) {
    // Takes the entry out of the map before destroying anything, so code that runs meanwhile no
    // longer finds the key. An unknown name does nothing.
    if (const auto entry = gameObjectPool.extract(objName))
        for (const Ref<GameObject>& instance : entry.mapped()) Destroy(instance);
}

int GameObjectPool::freeObjects() const {
    int count = 0;
    for (const auto& [key, instances] : gameObjectPool)
        for (const Ref<GameObject>& instance : instances)
            if (instance && !instance->activeSelf()) count += ObjectsIn(*instance);
    return count;
}

}  // namespace corvenly
