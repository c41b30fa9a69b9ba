/*
 * Keeps the object tree of the one current World and decides when components hear of changes. A
 * change of activity has two stages: MarkActivity updates the flags of a tree and gathers the
 * components touched, then Sync sends each the notices it is due. A component that first starts
 * running waits in pendingStarts_ until RunStarts, then sits in the hook lists that RunHook walks.
 * Doom merely queues; DestroyDoomed sends the last notices and frees.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/TypeName.h"

namespace corvenly {
namespace {

World* current = nullptr;

template <class Call>
void Notify(Component& component, std::string_view notice, Call call) {
    // Catching here lets a pass go on to the next component after one has thrown.
    try {
        call(component);
    } catch (...) {
        ReportEscapedFrom(&component, notice);
    }
}

}  // namespace

void ReportEscapedFrom(const Component* component, std::string_view notice) {
    if (!component) return Log::ReportEscaped(notice);
    Log::ReportEscaped(fmt::format("{} of {} on {}", notice, TypeName(typeid(*component)), component->object().path()));
}

void detail::AdoptService(void** slot, void (*destroy)(void*), System* system) {
    World& world = World::Current();
    // Kept in order of creation, so that the destructor of World can take services down in
    // reverse.
    world.services.push_back({slot, destroy});
    if (system) world.systems.push_back(system);
}

World::World(uint64_t seed) : random(seed) {
    if (current) throw std::logic_error("an engine is already running");
    current = this;
}

World::~World() {
    // A destruction notice may make objects, and a service's destructor may ask for another service.
    while (!roots.empty() || !services.empty()) {
        while (!roots.empty()) DestroyRoots(true);
        scheduler.Clear();
        if (services.empty()) continue;
        // Copied and popped before the call, since a service registered during it would grow the
        // same vector.
        const OwnedService service = services.back();
        services.pop_back();
        service.destroy(*service.slot);
        *service.slot = nullptr;
    }
    // Cleared last, because the notices and destructors above may still call World::Current.
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

GameObject& World::CreateHeld(std::string name, GameObject* parent, Template origin) {
    auto* object = new GameObject(std::move(name));
    // While this is set, MarkActivity counts the object as inactive, so its components get no
    // OnCreate before Release.
    object->held_ = true;
    object->parent_ = parent;
    object->origin_ = std::move(origin);
    (parent ? parent->children_ : roots).push_back(object);
    return *object;
}

void World::Release(GameObject& object) {
    object.held_ = false;
    RefreshActivity(object);
}

void World::ReleaseChildren(GameObject& holder) {
    std::vector<Component*> changed;
    for (GameObject* child : std::exchange(holder.children_, {})) {
        child->parent_ = nullptr;
        child->InvalidatePose();
        roots.push_back(child);
        // Children are all marked before the first Sync below, so a notice in one finds its
        // siblings already active.
        MarkActivity(*child, changed);
    }
    std::erase(roots, &holder);
    delete &holder;
    for (Component* component : changed) Sync(*component);
}

void World::MarkActivity(GameObject& object, std::vector<Component*>& changed) {
    const bool active = object.activeSelf_ && !object.held_ && (!object.parent_ || object.parent_->activeInHierarchy_);
    // Descendants depend on this flag alone from above, so an unchanged flag means that nothing
    // below needs a visit.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    for (const auto& component : object.components_) {
        // Routines end when the object goes inactive; merely disabling a component, which goes
        // through Sync, leaves them running.
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (GameObject* child : object.children_) MarkActivity(*child, changed);
}

void World::RefreshActivity(GameObject& object) {
    // The whole tree is marked first, so every notice sees it in its new state.
    std::vector<Component*> changed;
    MarkActivity(object, changed);
    for (Component* component : changed) Sync(*component);
}

void World::Sync(Component& component) {
    const GameObject& object = component.object();
    // The flag is set before the call, so a nested Sync can't send OnCreate twice.
    if (object.activeInHierarchy_ && !std::exchange(component.created_, true))
        Notify(component, "OnCreate", [](Component& c) { c.OnCreate(); });

    // Worked out after OnCreate, which may itself have disabled the component or switched off its
    // object.
    const bool run = object.activeInHierarchy_ && component.enabled_ && !component.destroyNoticeSent_;
    if (run == component.running_) return;
    component.running_ = run;
    if (run) {
        // A component that has had its Start goes straight back into the hook lists; a new one
        // must wait for RunStarts.
        if (component.started_)
            List(component);
        else
            pendingStarts_.push_back(&component);
        Notify(component, "OnEnable", [](Component& c) { c.OnEnable(); });
    } else {
        for (int hook = 0; hook < Component::kHookCount; ++hook) Unlist(component, Component::Hook(hook));
        Notify(component, "OnDisable", [](Component& c) { c.OnDisable(); });
    }
}

void World::List(Component& component) {
    for (int hook = 0; hook < Component::kHookCount; ++hook) {
        // A set bit keeps the component out of that hook's list: with droppedHooks_ at 5, hooks 0
        // and 2 are skipped and hook 1 is listed.
        if (component.droppedHooks_ >> hook & 1) continue;
        component.hookIndex_[hook] = int(hooks_[hook].components.size());
        hooks_[hook].components.push_back(&component);
    }
}

void World::Unlist(Component& component, Component::Hook hook) {
    const int index = std::exchange(component.hookIndex_[hook], -1);
    if (index < 0) return;
    // Leaving a hole keeps the other indices valid and lets a pass in progress carry on.
    hooks_[hook].components[index] = nullptr;
    hooks_[hook].hasHoles = true;
}

void World::RunStarts() {
    // The size is read again each time round, so components queued by a Start are started in the
    // same call.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* component = pendingStarts_[i].get();
        // A component disabled before its Start keeps started_ false and queues again when
        // enabled; if it is then queued twice, the second entry is skipped.
        if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
        List(*component);
        Notify(*component, "Start", [](Component& c) { c.Start(); });
    }
    pendingStarts_.clear();
}

template <class Call>
void World::RunHook(Component::Hook hook, std::string_view notice, Call call) {
    RunStarts();
    HookList& list = hooks_[hook];
    // The count is fixed first, so components listed during the pass wait for the next one.
    for (size_t i = 0, count = list.components.size(); i < count; ++i)
        if (Component* component = list.components[i]) Notify(*component, notice, call);

    if (!std::exchange(list.hasHoles, false)) return;
    std::erase(list.components, nullptr);
    // Unlist writes through these indices, so they must follow the move: in a list of A, hole, C,
    // the index of C goes from 2 to 1.
    for (size_t i = 0; i < list.components.size(); ++i) list.components[i]->hookIndex_[hook] = int(i);
}

void World::RunStepHooks() {
    RunHook(Component::kStepHook, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
}

void World::RunFrameHooks() {
    RunHook(Component::kFrameHook, "Update", [](Component& c) { c.Update(); });
}

void World::RunLateHooks() {
    RunHook(Component::kLateHook, "LateUpdate", [](Component& c) { c.LateUpdate(); });
}

void World::RunSystems(const std::function<void(System&)>& phase) {
    // Walked by index because a phase may create a service that adds a system to this vector.
    for (size_t i = 0; i < systems.size(); ++i) {
        System& system = *systems[i];
        try {
            phase(system);
        } catch (...) {
            Log::ReportEscaped(TypeName(typeid(system)));
        }
    }
}

template <class Call>
void World::NotifyRunning(std::string_view notice, Call call) {
    // Tested just before each call, so a component disabled by an earlier notice is passed over.
    for (Component* component : FindComponents<Component>())
        if (component->running_) Notify(*component, notice, call);
}

void World::NotifyParentChanged(GameObject& object, GameObject* oldParent, bool keptWorldPose) {
    for (size_t i = 0; i < object.components_.size(); ++i)
        Notify(*object.components_[i], "OnParentChanged",
               [=](Component& c) { c.OnParentChanged(oldParent, keptWorldPose); });
}

void World::NotifyPause(bool paused) {
    NotifyRunning("OnAppPause", [=](Component& c) { c.OnAppPause(paused); });
}

void World::NotifyFocus(bool focused) {
    NotifyRunning("OnAppFocus", [=](Component& c) { c.OnAppFocus(focused); });
}

void World::NotifyQuit() {
    NotifyRunning("OnAppQuit", [](Component& c) { c.OnAppQuit(); });
}

void World::Doom(GameObject& object, float delay) {
    // Due in scaled time; a delay of 0 falls due at the next DestroyDoomed.
    doomedObjects_.push_back({&object, clock.now + delay});
}

void World::Doom(Component& component) {
    doomedComponents_.push_back(&component);
}

void World::SendDestroyNotice(Component& component) {
    // Setting the flag first makes Sync see the component as no longer running, so OnDisable comes
    // before OnDestroy. One that never had OnCreate gets neither.
    if (std::exchange(component.destroyNoticeSent_, true) || !component.created_) return;
    Sync(component);
    Notify(component, "OnDestroy", [](Component& c) { c.OnDestroy(); });
}

void World::DestroyDoomed() {
    // Every notice is sent before anything is freed, so the doomed can still use one another.
    std::vector<Ref<GameObject>> objects;
    // Notices may doom more, so this repeats until a round finds nothing new; the two counters
    // mark what has been dealt with.
    for (size_t nextComponent = 0, nextObject = 0;;) {
        std::erase_if(doomedObjects_, [&](const DoomedObject& doomed) {
            const bool due = doomed.when <= clock.now + kTimeTolerance;
            if (due && doomed.object) objects.push_back(doomed.object);
            return due;
        });
        if (nextObject == objects.size() && nextComponent == doomedComponents_.size()) break;
        for (; nextComponent < doomedComponents_.size(); ++nextComponent)
            if (Component* component = doomedComponents_[nextComponent].get()) SendDestroyNotice(*component);
        for (; nextObject < objects.size(); ++nextObject) {
            GameObject& object = *objects[nextObject];
            // Holding the object turns its whole tree inactive, so its running components get
            // OnDisable before the first OnDestroy in that tree.
            object.held_ = true;
            RefreshActivity(object);
            for (Component* component : object.GetAllInChildren<Component>(true)) SendDestroyNotice(*component);
        }
    }
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
        if (!component) continue;
        auto& owned = component->object().components_;
        const auto at = std::ranges::find(owned, component.get(), &std::unique_ptr<Component>::get);
        // Moved out so that the component's destructor runs at the end of the round, after the
        // vector is whole again.
        const std::unique_ptr<Component> freed = std::move(*at);
        owned.erase(at);
    }
    for (const Ref<GameObject>& object : objects) {
        // An object doomed twice appears twice here, and is already gone the second time.
        if (!object) continue;
        std::erase(object->siblings(), object.get());
        delete object.get();
    }
}

void World::DestroyRoots(bool survivorsToo) {
    for (GameObject* root : roots)
        if (survivorsToo || !root->survivesLoads_) Doom(*root, 0);
    DestroyDoomed();
}

}  // namespace corvenly
