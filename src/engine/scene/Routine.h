#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace corvenly {

struct RoutineTask;

/// A timed routine: a coroutine that `Component::StartRoutine` runs up to its first wait and the frame loop resumes.
/// It may wait on `Seconds`, `RealSeconds`, `Until`, `NextFrame`, `EndOfFrame` or another `Routine`.
///
/// Take arguments by value. Never make a capturing lambda a coroutine, and name a lambda that owns something before
/// using it in a `co_await` expression: GCC 12 frees such a temporary twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    Frame frame() const { return frame_; }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    explicit Routine(Frame frame) : frame_(frame) {}
    Frame frame_;
};

/// Base of the waits. Each but `Until` takes at least until the next routine pass.
struct RoutineWait {
    bool await_ready() const { return false; }
    void await_resume() const {}
};

/// Waits in scaled time.
struct Seconds : RoutineWait {
    explicit Seconds(float length) : length(length) {}
    void await_suspend(Routine::Frame frame) const;
    float length;
};

/// Waits in unscaled time.
struct RealSeconds : RoutineWait {
    explicit RealSeconds(float length) : length(length) {}
    void await_suspend(Routine::Frame frame) const;
    float length;
};

/// Goes straight on when the condition holds; otherwise tests it once a frame.
struct Until : RoutineWait {
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Frame frame);
    std::function<bool()> condition;
};

struct NextFrame : RoutineWait {
    NextFrame() {}
    void await_suspend(Routine::Frame frame) const;
};

/// Waits until the frame has been drawn.
struct EndOfFrame : RoutineWait {
    EndOfFrame() {}
    void await_suspend(Routine::Frame frame) const;
};

/// Names a started routine or a delayed call. Safe to keep after it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

    bool running() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> task_;
};

}  // namespace corvenly
