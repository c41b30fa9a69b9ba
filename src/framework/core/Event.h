#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/CallBack.h"

namespace corvenly {

/// A chain of handlers, called in the order they were added: `OnClick.Add(this, &Panel::btn_NoClick)`. Changes made
/// during a call hold from the next one. A destroyed owner's handlers drop out by themselves.
template <class... Args>
class Event {
public:
    using Handler = CallBack<Args...>;

    /// A handler added twice is called twice.
    template <class Owner, class Action>
    void Add(Owner* owner, Action action) {
        Chain& chain = Edit();
        std::erase_if(chain, [](const Handler& handler) { return !handler.alive(); });
        chain.emplace_back(owner, std::move(action));
    }
    /// For a member function that is bound again and again, as on every entry of a panel: it is held once.
    template <class Owner, class Method>
    void AddOnce(Owner* owner, Method method) {
        Remove(owner, method);
        Add(owner, method);
    }
    /// Removes the last equal handler, if there is one.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Chain& chain = Edit();
        const auto found = std::find(chain.rbegin(), chain.rend(), Handler(owner, method));
        if (found != chain.rend()) chain.erase(std::next(found).base());
    }
    void Clear() { chain_.reset(); }
    /// No handler with a live owner.
    bool empty() const { return !chain_ || std::none_of(chain_->begin(), chain_->end(), std::mem_fn(&Handler::alive)); }

    void operator()(Args... args) const {
        if (const std::shared_ptr<const Chain> chain = chain_)
            for (const Handler& handler : *chain) handler(args...);
    }

private:
    using Chain = std::vector<Handler>;

    /// A running call keeps the chain it started with.
    Chain& Edit() {
        if (chain_.use_count() != 1) chain_ = chain_ ? std::make_shared<Chain>(*chain_) : std::make_shared<Chain>();
        return *chain_;
    }

    std::shared_ptr<Chain> chain_;
};

/// Base of a record with change notices, which carry the name of the property that changed.
class PropertyNotifier {
public:
    Event<const std::string&> PropertyChanged;

    void OnPropertyChanged(const std::string& property) const { PropertyChanged(property); }

protected:
    /// Stores the value and raises the notice, unless nothing changes.
    template <class T>
    void SetProperty(T& field, T value, const char* property) {
        if (field == value) return;
        field = std::move(value);
        OnPropertyChanged(property);
    }
};

}  // namespace corvenly
