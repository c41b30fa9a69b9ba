#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Service.h"

// Inside the scene module only.
namespace corvenly {

/// Sums of frame lengths fall a hair short of round figures; times this close count as reached.
inline constexpr double kTimeTolerance = 1e-6;

/// Reports the error being handled as one that escaped a component's notice.
void ReportEscapedFrom(const Component* component, std::string_view notice);

struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double fixedNow = 0;
    int64_t frame = 0;
    float scale = 1;
    float fixedStep = 0.02f;
    int targetFrameRate = 60;
};

/// Owns the objects of a run and sends their components' notices.
class World {
public:
    explicit World(uint64_t seed);
    ~World();
    static World& Current();

    /// A new object that stays inactive until `Release`.
    GameObject& CreateHeld(std::string name, GameObject* parent, Template origin = {});
    void Release(GameObject& object);
    /// Makes roots of a held object's children, activates them together and drops the holder.
    void ReleaseChildren(GameObject& holder);
    static const Template& OriginOf(const GameObject& object) { return object.origin_; }

    /// Brings a tree's activity in line with its flags and sends the notices that follow.
    void RefreshActivity(GameObject& object);
    /// Sends whichever of the creation, enable and disable notices the component is due.
    void Sync(Component& component);
    void Unlist(Component& component, Component::Hook hook);

    void RunStarts();
    void RunStepHooks();
    void RunFrameHooks();
    void RunLateHooks();
    void RunSystems(const std::function<void(System&)>& phase);
    void NotifyParentChanged(GameObject& object, GameObject* oldParent, bool keptWorldPose);
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    void Doom(GameObject& object, float delay);
    void Doom(Component& component);
    void DestroyDoomed();
    void DestroyRoots(bool survivorsToo);

    struct OwnedService {
        void** slot;
        void (*destroy)(void*);
    };

    Clock clock;
    RandomStream random;
    Scheduler scheduler;
    std::vector<GameObject*> roots;
    std::vector<OwnedService> services;
    std::vector<System*> systems;
    int liveObjects = 0;

private:
    /// The running components that override one hook. One that leaves makes a hole until the next pass has ended.
    struct HookList {
        std::vector<Component*> components;
        bool hasHoles = false;
    };
    struct DoomedObject {
        Ref<GameObject> object;
        double when;
    };

    void MarkActivity(GameObject& object, std::vector<Component*>& changed);
    void List(Component& component);
    template <class Call>
    void RunHook(Component::Hook hook, std::string_view notice, Call call);
    template <class Call>
    void NotifyRunning(std::string_view notice, Call call);
    void SendDestroyNotice(Component& component);

    std::array<HookList, Component::kHookCount> hooks_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<DoomedObject> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
};

/// Carries out the scene load that is ready, if any.
void ApplySceneLoad();

}  // namespace corvenly
