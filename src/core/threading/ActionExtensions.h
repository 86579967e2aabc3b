// Posts a callback, with its arguments, to the main thread.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "base/Event.h"
#include "core/threading/ThreadManager.h"

namespace Extensions::ActionExtensions {

/// From any thread. The arguments are copied now; an empty action queues nothing.
template <class Action, class... Args>
void InvokeOnMainThread(Action action, Args... args) {
    if constexpr (std::is_constructible_v<bool, Action>) {
        if (!static_cast<bool>(action)) return;
    }
    TessoraCore::Utilities::Threading::ThreadManager::Instance().RunOnMainThread(
        std::bind_front(std::move(action), std::move(args)...));
}

/// Raises the event for the handlers that it has now.
template <class... Parameters, class... Args>
void InvokeOnMainThread(const Event<Parameters...>& event, Args... args) {
    auto handlers = event.Snapshot();
    if (handlers.empty()) return;
    InvokeOnMainThread([handlers = std::move(handlers), args...] {
        for (const auto& handler : handlers) handler(args...);
    });
}

}  // namespace Extensions::ActionExtensions
