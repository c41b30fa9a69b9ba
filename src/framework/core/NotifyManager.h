/*
 * Keeps one shared table from message text to an event. Registering makes the entry on demand, and
 * sending looks it up and calls its listeners with the value.
 */
#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/scene/Service.h"
#include "framework/core/Event.h"

namespace corvenly {

/// Notices by message text, each with one value of any type.
class NotifyManager : public Component {
public:
    using Notification = Event<const std::any&>;

    template <class Owner, class Action>
    static void RegisterNotification(const std::string& message, Owner* owner, Action method) {
        callbacks()[message].Add(owner, std::move(method));
    }
    // A lookup with `find`, unlike `[]`, adds no empty entry for a message that nobody registered;
    // such a message is dropped silently.
    static void SendNotification(const std::string& message, const std::any& param = {}) {
        if (const auto found = callbacks().find(message); found != callbacks().end()) found->second(param);
    }

private:
    // A type of its own, so that `Service` does not hand out the same object for another map of
    // this shape.
    struct Callbacks : std::map<std::string, Notification> {};
    static Callbacks& callbacks() { return Service<Callbacks>(); }
};

}  // namespace corvenly
