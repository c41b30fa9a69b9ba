#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/core/Event.h"
#include "framework/core/EventTypeEnum.h"

namespace corvenly {

/// The event bus: one chain of handlers for each code, all of one argument list.
///
///     EventCenter::AddListener(EventTypeEnum::AddScore, this, &BattlePanel::AddScoreTween);
///     EventCenter::Broadcast(EventTypeEnum::AddScore, 5);
///
/// A listener takes text as `std::string` or `const std::string&`. A mismatched argument list throws
/// `std::logic_error`, and so does removing from a code that has no chain. A destroyed listener is skipped.
class EventCenter {
public:
    template <class Owner, class Class, class... Params>
    static void AddListener(EventTypeEnum eventType, Owner* owner, void (Class::*method)(Params...)) {
        using Typed = TypedChain<Received<Params>...>;
        std::unique_ptr<Chain>& chain = OnListenerAdding(eventType, Typed::Type());
        if (!chain) chain = std::make_unique<Typed>();
        static_cast<Typed&>(*chain).event.Add(owner, method);
    }

    template <class Owner, class Class, class... Params>
    static void RemoveListener(EventTypeEnum eventType, Owner* owner, void (Class::*method)(Params...)) {
        using Typed = TypedChain<Received<Params>...>;
        static_cast<Typed&>(OnListenerRemoving(eventType, Typed::Type())).event.Remove(owner, method);
        OnListenerRemoved(eventType);
    }

    /// Calls every listener of the code before it returns.
    template <class... Args>
    static void Broadcast(EventTypeEnum eventType, Args&&... args) {
        using Typed = TypedChain<Sent<Args>...>;
        if (Chain* chain = ChainToCall(eventType, Typed::Type()))
            static_cast<Typed*>(chain)->event(static_cast<Sent<Args>>(args)...);
    }

    static bool HasListener(EventTypeEnum eventType);

private:
    struct Table;

    struct Chain {
        virtual ~Chain() = default;
        virtual const std::type_info& handlerType() const = 0;
        virtual bool empty() const = 0;
    };

    template <class... Args>
    struct TypedChain : Chain {
        static const std::type_info& Type() { return typeid(CallBack<Args...>); }
        const std::type_info& handlerType() const override { return Type(); }
        bool empty() const override { return event.empty(); }
        Event<Args...> event;
    };

    // Both sides name an argument alike: values by value, any text as a string, scene objects by reference.
    template <class Param>
    using Received = std::conditional_t<std::is_const_v<std::remove_reference_t<Param>>, std::decay_t<Param>, Param>;
    template <class Arg>
    using Sent =
        std::conditional_t<std::is_convertible_v<Arg, std::string_view>, std::string,
                           std::conditional_t<std::is_copy_constructible_v<std::decay_t<Arg>>, std::decay_t<Arg>, Arg>>;

    static std::unique_ptr<Chain>& OnListenerAdding(EventTypeEnum eventType, const std::type_info& handlerType);
    static Chain& OnListenerRemoving(EventTypeEnum eventType, const std::type_info& handlerType);
    static void OnListenerRemoved(EventTypeEnum eventType);
    static Chain* ChainToCall(EventTypeEnum eventType, const std::type_info& handlerType);
};

}  // namespace corvenly
