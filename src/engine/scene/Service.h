#pragma once

#include <memory>
#include <type_traits>

namespace corvenly {

/// A service that takes part in the frame. The phases are listed in the order they run; within one, systems run in
/// the order they were first used.
class System {
public:
    virtual ~System() = default;

    /// After the frame's input is known: pointer notices, finished web requests.
    virtual void BeginFrame() {}
    /// After the components' step hooks: simulate, then send contact notices.
    virtual void PhysicsStep(float /*seconds*/) {}
    /// After frame hooks, routines and delayed calls.
    virtual void AdvanceTweens() {}
    virtual void Animate() {}
    /// After the late hooks: layout, particles, sound.
    virtual void Settle() {}
    /// Around drawing, and only in a frame that is drawn: whatever the first changes, the second puts back.
    virtual void BeforeDraw() {}
    virtual void AfterDraw() {}
};

namespace detail {
/// Keeps a service until the engine ends, then destroys it and clears `*slot`.
void AdoptService(void** slot, void (*destroy)(void*), System* system);
template <class T>
inline void* serviceSlot = nullptr;
}  // namespace detail

/// Makes the run's one `T` from arguments, before anything has asked for it.
template <class T, class... Args>
T& ProvideService(Args&&... args) {
    T* service = new T(std::forward<Args>(args)...);
    System* system = nullptr;
    if constexpr (std::is_base_of_v<System, T>) system = service;
    detail::serviceSlot<T> = service;
    detail::AdoptService(
        &detail::serviceSlot<T>, [](void* p) { delete static_cast<T*>(p); }, system);
    return *service;
}

/// The run's one `T` if it has been made, else null.
template <class T>
T* FindService() {
    return static_cast<T*>(detail::serviceSlot<T>);
}

/// The run's one `T`, made on first use and destroyed after the scene when the engine ends. One process runs many
/// games, so state that would be a mutable static lives here instead.
template <class T>
T& Service() {
    T* service = FindService<T>();
    return service ? *service : ProvideService<T>();
}

}  // namespace corvenly
