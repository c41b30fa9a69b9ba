/*
 * Links a component to its object and to the current World, which keeps the hook lists and the
 * scheduler for routines and delayed calls.
 */
#include "engine/scene/Component.h"

#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace corvenly {

const std::string& Component::name() const {
    return object_->name();
}

const std::string& Component::tag() const {
    return object_->tag();
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before creation only the flag is stored, and there is nothing to bring in line yet.
    if (created_) World::Current().Sync(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_->activeInHierarchy()) {
        Log::Warning("a routine was not started on the inactive object {}", object_->path());
        return {};
    }
    return World::Current().scheduler.Start(std::make_shared<RoutineTask>(*this, std::move(routine)));
}

RoutineHandle Component::CallLater(float seconds, std::function<void()> action) {
    return World::Current().scheduler.Start(std::make_shared<RoutineTask>(*this, seconds, std::move(action)));
}

void Component::DropHook(Hook hook) {
    // One bit per hook: kLateHook is 2, so dropping it sets 1 << 2 = 4.
    droppedHooks_ |= 1 << hook;
    World::Current().Unlist(*this, hook);
}

}  // namespace corvenly
