// Hands work to the main thread, and from it to the pool.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <type_traits>
#include <utility>

#include "base/Log.h"
#include "core/threading/Routine.h"
#include "engine/tasks/Task.h"

namespace TessoraCore::Utilities::Threading {

/// What a task ends with.
template <class>
struct TaskValue {};
template <class T>
struct TaskValue<Task<T>> {
    using Type = T;
};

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

    /// The same for a function that gives a task, which then ends with that task's result; after an error of either,
    /// which is logged, the result is `T()`. The function is called on the pool thread, and so its task's first step
    /// runs there: it may block, but not wait, since every wait belongs to the main thread.
    template <class T>
    Task<T> RunOnParallelThread(std::function<Task<T>(std::stop_source&)> function, std::stop_token token) {
        const auto started = std::make_shared<Task<T>>();
        co_await RunOnParallelThread([started, function](std::stop_source& source) { *started = function(source); },
                                     std::move(token));
        if (!*started) co_return T();  // the function threw
        try {
            co_return co_await *started;
        } catch (...) {
            Log::Exception(std::current_exception());
        }
        co_return T();
    }

    /// The same, with `T` taken from the function: without it, a call that names no `T` would take the form for an
    /// action, which drops the task.
    template <class Function>
        requires requires { typename TaskValue<std::invoke_result_t<Function&, std::stop_source&>>::Type; }
    auto RunOnParallelThread(Function function, std::stop_token token) {
        using Result = typename TaskValue<std::invoke_result_t<Function&, std::stop_source&>>::Type;
        return RunOnParallelThread<Result>(std::move(function), std::move(token));
    }
};

}  // namespace TessoraCore::Utilities::Threading
