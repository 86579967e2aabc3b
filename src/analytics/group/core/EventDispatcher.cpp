#include "analytics/group/core/EventDispatcher.h"

#include <algorithm>

#include "base/Global.h"

namespace Farrowby::Core {

EventDispatcher& EventDispatcher::GlobalInstance() {
    return Global<EventDispatcher>::Get();
}

void EventDispatcher::AddSubscriber(std::string_view eventName, const EventHandler& handler, const void* subscriber) {
    const Key key = subscriber ? Key(subscriber) : Key(handler);
    const std::scoped_lock lock(_mutex);
    const auto earlier = std::ranges::find_if(_subscriptions, [&](const Subscription& subscription) {
        return subscription.EventName == eventName && subscription.Subscriber == key;
    });
    if (earlier != _subscriptions.end()) {
        earlier->Target = handler;
    } else {
        _subscriptions.push_back({std::string(eventName), key, handler});
    }
}

void EventDispatcher::Remove(const Key& subscriber) {
    const std::scoped_lock lock(_mutex);
    std::erase_if(_subscriptions, [&](const Subscription& entry) { return entry.Subscriber == subscriber; });
}

void EventDispatcher::Deliver(std::string_view eventName, const Arguments& arguments) const {
    std::vector<EventHandler> handlers;
    {
        const std::scoped_lock lock(_mutex);
        for (const Subscription& subscription : _subscriptions) {
            if (subscription.EventName == eventName) handlers.push_back(subscription.Target);
        }
    }
    for (const EventHandler& handler : handlers) handler(eventName, arguments);
}

}  // namespace Farrowby::Core
