#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace corvenly {

class GameObject;
class Collider;
class Collider2D;
struct Contact;
struct Contact2D;

/// A piece of behaviour on a scene object. Override the notices you need; an error that escapes one is logged and ends
/// that notice alone. The constructor runs before `object()` is known: use `OnAttach` or `OnCreate`.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    GameObject& object() const { return *object_; }
    const std::string& name() const;
    const std::string& tag() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the scene: between `OnEnable` and `OnDisable`.
    bool running() const { return running_; }

    /// Runs the routine up to its first wait. It ends when the object is deactivated; on an inactive object it does
    /// not start.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops this component's routines, but not its delayed calls.
    void StopAllRoutines() { ++routineEpoch_; }
    /// Calls `action` after `seconds` of scaled time, also on an inactive object, unless this component is destroyed.
    RoutineHandle CallLater(float seconds, std::function<void()> action);
    void CancelDelayedCalls() { ++callEpoch_; }

    // Contact notices, sent by the physics worlds outside their solvers.
    virtual void OnContact(const Contact&) {}
    virtual void OnTrigger(Collider& /*other*/) {}
    virtual void OnContact2D(const Contact2D&) {}
    virtual void OnContactStay2D(const Contact2D&) {}
    virtual void OnTrigger2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

protected:
    /// Inside `Add`, active or not, before a builder has set any field. For engine components that need a sibling.
    virtual void OnAttach() {}
    /// Once, when the object first becomes active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first frame or physics step.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// At the end of the frame in which it was destroyed, if it was ever created.
    virtual void OnDestroy() {}
    /// The object itself has a new parent; sent active or not.
    virtual void OnParentChanged(GameObject* /*oldParent*/, bool /*keptWorldPose*/) {}

    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class GameObject;
    friend class World;
    friend struct RoutineTask;

    enum Hook { kStepHook, kFrameHook, kLateHook, kHookCount };

    // A component that does not override one of these leaves that hook's list at the first call.
    virtual void FixedUpdate() { DropHook(kStepHook); }
    virtual void Update() { DropHook(kFrameHook); }
    virtual void LateUpdate() { DropHook(kLateHook); }
    void DropHook(Hook hook);

    GameObject* object_ = nullptr;
    std::array<int, kHookCount> hookIndex_{-1, -1, -1};
    uint32_t routineEpoch_ = 0;
    uint32_t callEpoch_ = 0;
    uint8_t droppedHooks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    bool destroyNoticeSent_ = false;
};

}  // namespace corvenly
