// The one kind of event in the app.
#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "base/Handler.h"

/// An ordered list of handlers, usable from any thread. A raise walks the list as it was when the raise began, skips
/// handlers whose owner has died, and ends at a handler that throws.
template <class... Args>
class Event {
public:
    using HandlerType = Handler<Args...>;
    using Handlers = std::vector<HandlerType>;

    /// Returns the handler, which is how a lambda is removed again.
    HandlerType Add(HandlerType handler) {
        Change([&](Handlers& handlers) { handlers.push_back(handler); });
        return handler;
    }

    template <class Owner, class Function>
    HandlerType Add(Owner* owner, Function function) {
        return Add(HandlerType(owner, std::move(function)));
    }

    /// Removes the last equal handler, if there is one.
    void Remove(const HandlerType& handler) {
        Change([&](Handlers& handlers) {
            const auto found = std::find(handlers.rbegin(), handlers.rend(), handler);
            if (found != handlers.rend()) handlers.erase(std::next(found).base());
        });
    }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(HandlerType(owner, method));
    }

    void Clear() {
        Change([](Handlers& handlers) { handlers.clear(); });
    }

    void Raise(Args... args) const {
        const auto handlers = Current();
        if (!handlers) return;
        for (const auto& handler : *handlers) handler(args...);
    }

    /// The live handlers, for a caller that must treat each one's failure by itself.
    Handlers Snapshot() const { return Living(Current()); }

    bool IsEmpty() const { return Snapshot().empty(); }

private:
    static Handlers Living(const std::shared_ptr<const Handlers>& handlers) {
        Handlers living = handlers ? *handlers : Handlers();
        std::erase_if(living, std::logical_not());
        return living;
    }

    std::shared_ptr<const Handlers> Current() const {
        const std::scoped_lock lock(_mutex);
        return _handlers;
    }

    template <class Edit>
    void Change(Edit edit) {
        std::shared_ptr<const Handlers> old;  // freed after the unlock: a lambda's captures may use an event
        const std::scoped_lock lock(_mutex);
        Handlers handlers = Living(_handlers);
        edit(handlers);
        old = std::exchange(_handlers, std::make_shared<const Handlers>(std::move(handlers)));
    }

    static inline std::mutex _mutex;  // shared, so that an event stays a plain value; never held during a call
    std::shared_ptr<const Handlers> _handlers;
};
