#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/scene/Component.h"

namespace corvenly {

/// A handler that belongs to a component and is skipped once that is destroyed. Two handlers are equal when they have
/// the same owner and the same member function.
template <class... Args>
class CallBack {
public:
    /// `action` is a member function of the owner or a lambda, and takes either `Args` or nothing. A lambda equals no
    /// other handler.
    template <class Owner, class Action>
    CallBack(Owner* owner, Action action) : owner_(owner) {
        if constexpr (std::is_member_function_pointer_v<Action>) {
            static_assert(sizeof action == sizeof method_);
            std::memcpy(method_.data(), &action, sizeof action);
            call_ = Adapted(std::bind_front(action, owner));
        } else {
            call_ = Adapted(std::move(action));
        }
    }

    bool alive() const { return bool(owner_); }
    void operator()(Args... args) const {
        if (alive()) call_(args...);
    }
    bool operator==(const CallBack& other) const {
        return owner_ == other.owner_ && method_ == other.method_ && method_ != MethodBytes{};
    }

private:
    using MethodBytes = std::array<char, sizeof(&Component::StopAllRoutines)>;

    template <class Action>
    static std::function<void(Args...)> Adapted(Action action) {
        if constexpr (std::is_invocable_v<Action&, Args...>) {
            return action;
        } else {
            return [action](Args...) mutable { action(); };
        }
    }

    Ref<Component> owner_;
    MethodBytes method_{};
    std::function<void(Args...)> call_;
};

}  // namespace corvenly
