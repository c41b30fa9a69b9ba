#pragma once

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeName.h"

namespace corvenly {

/// Base of a manager component with one instance that everything can reach: `UIManager::Instance().PushPanel(...)`.
/// A subclass that overrides `OnDestroy` calls this one first.
template <class T>
class MonoSingleton : public Component {
public:
    /// The first active `T` of the scene, remembered from then on; without one, a new root object named after `T`.
    static T& Instance() {
        if (T* found = Existing()) return *found;
        T& made = GameObject::Create(TypeName(typeid(T))).Add<T>();
        instance_ = &made;
        return made;
    }

    /// `Instance` that never creates one. For `OnDisable` and `OnDestroy`, which also run when the game ends.
    static T* Existing() {
        if (!instance_) {
            const std::vector<T*> found = FindComponents<T>();
            if (found.size() > 1) Log::Error("{}的实例在当前场景不唯一", TypeName(typeid(T)));
            if (!found.empty()) instance_ = found.front();
        }
        return static_cast<T*>(instance_.get());
    }

protected:
    /// The remembered instance itself is forgotten only once it is gone, so that whatever is destroyed together with
    /// it can still reach it instead of making a new one.
    void OnDestroy() override {
        if (instance_ && instance_.get() != this && instance_->running()) instance_ = nullptr;
    }

private:
    static inline Ref<Component> instance_;
};

}  // namespace corvenly
