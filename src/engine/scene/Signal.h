#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace corvenly {

/// A list of listeners, called in the order they were added. A listener whose owner is destroyed is dropped. Changes
/// made during a call hold from the next one.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Component& owner, Handler handler) { listeners_.push_back({&owner, true, std::move(handler)}); }
    /// A listener that stays as long as the signal.
    void Add(Handler handler) { listeners_.push_back({nullptr, false, std::move(handler)}); }
    void Remove(const Component& owner) {
        std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner.get() == &owner; });
    }
    void Clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }

    void operator()(Args... args) {
        std::erase_if(listeners_, [](const Listener& listener) { return listener.owned && !listener.owner; });
        for (const Listener& listener : std::vector(listeners_)) listener.handler(args...);
    }

private:
    struct Listener {
        Ref<Component> owner;
        bool owned;
        Handler handler;
    };
    std::vector<Listener> listeners_;
};

}  // namespace corvenly
