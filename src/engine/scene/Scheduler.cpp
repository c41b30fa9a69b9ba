/*
 * Runs coroutines and delayed calls as tasks that record what they wait for. A `co_await` suspends
 * the coroutine and writes its wait into the task, and a later pass resumes the task when that
 * wait is due. Nested routines sit on the task's stack, where the innermost runs first and its end
 * hands control back to its caller. An exception ends only the task it came from.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace corvenly {
namespace {

using Wait = RoutineTask::Wait;

bool Due(const RoutineTask& task) {
    // A wait is not due in the frame that set it, so a loop on `Seconds(0)` turns once a frame.
    if (Time::frame() == task.waitFrame) return false;
    switch (task.wait) {
        case Wait::Scaled:
            return Time::now() + kTimeTolerance >= task.wakeAt;
        case Wait::Real:
            return Time::unscaledNow() + kTimeTolerance >= task.wakeAt;
        case Wait::Condition:
            return task.condition();
        default:
            return false;
    }
}

/// Runs up to the next wait, stepping into and out of nested routines on the way.
void Resume(RoutineTask& task) {
    if (!task.routine) {
        // Set before the call, so the handle already reads as not running inside the action.
        task.stopped = true;
        task.action();
        return;
    }
    do {
        // If this is unchanged after resuming, a nested routine was pushed or a frame ended, so
        // the loop goes on at once.
        task.wait = Wait::Nothing;
        const Routine::Frame frame = task.stack.back();
        frame.resume();
        if (frame.done()) task.stack.pop_back();
        if (task.stack.empty()) {
            task.stopped = true;
            // No coroutine awaits the outermost one, so its stored exception is rethrown here for
            // RunIf to catch.
            task.routine->await_resume();
        }
    } while (task.wait == Wait::Nothing && task.alive());
}

void RunIf(RoutineTask& task, bool (*due)(const RoutineTask&)) {
    try {
        if (due(task)) Resume(task);
    } catch (...) {
        task.stopped = true;
        ReportEscapedFrom(task.owner.get(), task.routine ? "routine" : "delayed call");
    }
}

}  // namespace

RoutineTask::RoutineTask(Component& owner, Routine started)
    : owner(owner), epoch(owner.routineEpoch_), routine(std::move(started)), stack{routine->frame()} {
    // The promise keeps a plain pointer, so a task must stay at one address.
    routine->frame().promise().task = this;
}

RoutineTask::RoutineTask(Component& owner, float seconds, std::function<void()> action)
    : owner(owner), epoch(owner.callEpoch_), action(std::move(action)) {
    WaitFor(Wait::Scaled, seconds);
}

bool RoutineTask::alive() const {
    const Component* component = owner.get();
    return !stopped && component && epoch == (routine ? component->routineEpoch_ : component->callEpoch_);
}

void RoutineTask::WaitFor(Wait kind, float seconds) {
    wait = kind;
    waitFrame = Time::frame();
    wakeAt = (kind == Wait::Real ? Time::unscaledNow() : Time::now()) + seconds;
}

RoutineHandle Scheduler::Start(std::shared_ptr<RoutineTask> task) {
    tasks_.push_back(task);
    // A new routine waits for nothing and runs now; a delayed call already has its wait set and is
    // passed over.
    RunIf(*task, [](const RoutineTask& t) { return t.wait == Wait::Nothing; });
    return RoutineHandle(task);
}

void Scheduler::RunDue() {
    RunWhere(Due);
}

void Scheduler::RunEndOfFrame() {
    RunWhere([](const RoutineTask& task) { return task.wait == Wait::EndOfFrame; });
    std::erase_if(tasks_, [](const auto& task) { return !task->alive(); });
}

void Scheduler::RunWhere(bool (*due)(const RoutineTask&)) {
    // The count is fixed first, so tasks started during the pass are left for a later one.
    // Indexing survives the vector growing meanwhile.
    for (size_t i = 0, count = tasks_.size(); i < count; ++i)
        if (tasks_[i]->alive()) RunIf(*tasks_[i], due);
}

void Routine::await_suspend(Frame caller) {
    frame_.promise().task = caller.promise().task;
    frame_.promise().task->stack.push_back(frame_);
}

void Routine::await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

void Seconds::await_suspend(Routine::Frame frame) const {
    frame.promise().task->WaitFor(Wait::Scaled, length);
}

void RealSeconds::await_suspend(Routine::Frame frame) const {
    frame.promise().task->WaitFor(Wait::Real, length);
}

void Until::await_suspend(Routine::Frame frame) {
    frame.promise().task->condition = std::move(condition);
    frame.promise().task->WaitFor(Wait::Condition);
}

void NextFrame::await_suspend(Routine::Frame frame) const {
    // Zero seconds of unscaled time, so it ends in a later frame even while scaled time stands
    // still.
    frame.promise().task->WaitFor(Wait::Real);
}

void EndOfFrame::await_suspend(Routine::Frame frame) const {
    frame.promise().task->WaitFor(Wait::EndOfFrame);
}

bool RoutineHandle::running() const {
    const auto task = task_.lock();
    return task && task->alive();
}

void RoutineHandle::Stop() const {
    if (const auto task = task_.lock()) task->stopped = true;
}

}  // namespace corvenly
