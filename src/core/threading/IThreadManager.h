// Hands work to the main thread, and from it to the pool.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <utility>

#include "core/threading/Routine.h"
#include "engine/tasks/Task.h"

namespace TessoraCore::Utilities::Threading {

class IThreadManager {
public:
    virtual ~IThreadManager() = default;

    /// Whether calls from the main thread are queued too, as they are once the first scene has loaded.
    virtual bool QueueMainThreadCalls() const = 0;
    virtual void SetQueueMainThreadCalls(bool queues) = 0;
    virtual int MaximumTasksPerFrame() const = 0;

    /// From any thread; queued calls run in order. These throw InvalidOperation until the main thread is known.
    virtual void RunOnMainThread(Routine routine) = 0;
    virtual void StopRunningOnMainThread(Routine routine) = 0;
    virtual void RunOnMainThread(std::function<void()> action) = 0;

    /// The action's source is cancelled with `token` and when the app exits; if that is before the action's turn, the
    /// task is cancelled. An error of the action is logged, and the task succeeds all the same.
    virtual Task<> RunOnParallelThread(std::function<void(std::stop_source&)> action, std::stop_token token) = 0;

    /// The same with a result, which after an error is `T()`.
    template <class T>
    Task<T> RunOnParallelThread(std::function<T(std::stop_source&)> function, std::stop_token token) {
        const auto result = std::make_shared<T>();
        co_await RunOnParallelThread([result, function](std::stop_source& source) { *result = function(source); },
                                     std::move(token));
        co_return std::move(*result);
    }
};

}  // namespace TessoraCore::Utilities::Threading
