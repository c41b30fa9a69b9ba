#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace corvenly {

/// A started routine or a delayed call, and what it waits for.
struct RoutineTask {
    enum class Wait { Nothing, Scaled, Real, Condition, EndOfFrame };

    explicit RoutineTask(Component& owner, Routine routine);
    RoutineTask(Component& owner, float seconds, std::function<void()> action);

    bool alive() const;
    void WaitFor(Wait kind, float seconds = 0);

    Ref<Component> owner;
    uint32_t epoch;  ///< the owner's when this began; the owner raises its own to stop all at once
    bool stopped = false;

    std::optional<Routine> routine;
    std::vector<Routine::Frame> stack;  ///< the routine and those it waits on, innermost last
    std::function<void()> action;

    Wait wait = Wait::Nothing;
    int64_t waitFrame = 0;
    double wakeAt = 0;
    std::function<bool()> condition;
};

/// Runs the routines and delayed calls of a world, in the order they began.
class Scheduler {
public:
    RoutineHandle Start(std::shared_ptr<RoutineTask> task);
    void RunDue();
    void RunEndOfFrame();
    void Clear() { tasks_.clear(); }

private:
    void RunWhere(bool (*due)(const RoutineTask&));

    std::vector<std::shared_ptr<RoutineTask>> tasks_;
};

}  // namespace corvenly
