#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/MonoSingleton.h"

namespace corvenly {

/// For a component on the root of a pooled object that must be put back into its first state before reuse.
class IReset {
public:
    virtual void ResetStatus() = 0;

protected:
    ~IReset() = default;
};

/// Keeps every instance it has made, under its template's name. An instance is free while its own active flag is off.
class GameObjectPool : public MonoSingleton<GameObjectPool> {
public:
    /// The first free instance, reset, activated and left under its parent, or a new one at the scene root.
    /// `isOnlyScene` counts only in the call that creates the key.
    GameObject& CreateObject(const Template& obj, Vec3 pos, Quat direction, bool isOnlyScene = false);
    /// The same at the parent's world pose, then moved under the parent with its local pose unchanged.
    GameObject& CreateObject(const Template& obj, GameObject& parent);

    /// Does nothing for a destroyed object.
    void CloseGameObjectImmediately(Ref<GameObject> obj);
    /// After `delayTime` scaled seconds, even if the object has been reused by then.
    void CloseGameObjectDelay(Ref<GameObject> obj, float delayTime);
    void CloseGameObjectWithKey(const std::string& key);

    // Each of these destroys the instances of some keys and forgets the keys.
    void RemoveOnlyScene();
    void RemoveAll();
    void RemoveKey(const Template& obj) { RemoveKeyByName(obj.name()); }
    void RemoveKeyByName(const std::string& objName);

    /// The scene objects that the free instances are made of, their parts included.
    int freeObjects() const;

private:
    Routine CloseDelay(Ref<GameObject> obj, float delayTime);

    std::map<std::string, std::vector<Ref<GameObject>>> gameObjectPool;
    std::vector<std::string> OnlySceneKey;
};

}  // namespace corvenly
