// The group's publish-and-subscribe hub, where an event's name is its address.
#pragma once

#include <any>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/Handler.h"

namespace Farrowby::Core {

/// Usable from any thread. Handlers run on the one that publishes.
class EventDispatcher {
public:
    /// Never empty: an event without arguments carries one that has no value.
    using Arguments = std::vector<std::any>;
    using EventHandler = Handler<std::string_view, const Arguments&>;

    static EventDispatcher& GlobalInstance();

    /// Replaces the handler that the subscriber has for this event. Without a subscriber, the handler counts as one.
    void AddSubscriber(std::string_view eventName, const EventHandler& handler, const void* subscriber = nullptr);
    void RemoveSubscriber(const void* subscriber) { Remove(subscriber); }
    void RemoveSubscriber(const EventHandler& handler) { Remove(handler); }

    /// Calls the handlers that are subscribed now, in order. One that throws ends it all.
    template <class... Values>
    void Publish(std::string_view eventName, Values... values) const {
        Arguments arguments;
        (arguments.push_back(std::make_any<Values>(std::move(values))), ...);
        if (arguments.empty()) arguments.emplace_back();
        Deliver(eventName, arguments);
    }

private:
    using Key = std::variant<const void*, EventHandler>;

    struct Subscription {
        std::string EventName;
        Key Subscriber;
        EventHandler Target;
    };

    void Remove(const Key& subscriber);
    void Deliver(std::string_view eventName, const Arguments& arguments) const;

    mutable std::mutex _mutex;
    std::vector<Subscription> _subscriptions;
};

}  // namespace Farrowby::Core
