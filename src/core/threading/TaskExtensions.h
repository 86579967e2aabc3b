// Tasks that nobody awaits, and waits that poll off the main thread.
#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "engine/tasks/Task.h"

namespace TessoraCore::Utilities::Extensions {

class TaskExtensions {
public:
    using ExceptionHandler = std::function<void(const std::exception_ptr&)>;

    static constexpr int NoTimeout = -1;

    /// Keeps the task running until it ends or the app quits. A failure or a cancellation goes to the handler, or
    /// without one to the log.
    template <class T>
    static void FireAndForget(Task<T> task, ExceptionHandler exceptionHandler = nullptr) {
        if (task) Observe(WithoutResult(std::move(task)), std::move(exceptionHandler));
    }

    template <class T>
    static bool IsStatusSuccess(const Task<T>& task) {
        return task && task.Status() == TaskStatus::Succeeded;
    }

    /// Tests the condition on a pool thread every `frequency` milliseconds; to test it once a frame on the main thread,
    /// use the engine's `WaitUntil`. The task fails with the condition's error, or with TimedOut after `timeout`
    /// milliseconds. The testing outlives both a time-out and the task, so the condition must own what it reads.
    static Task<> WaitUntil(std::function<bool()> condition, int frequency = 25, int timeout = NoTimeout);
    static Task<> WaitWhile(std::function<bool()> condition, int frequency = 25, int timeout = NoTimeout);

private:
    template <class T>
    static Task<> WithoutResult(Task<T> task) {
        co_await task;
    }

    static void Observe(Task<> task, ExceptionHandler exceptionHandler);
};

}  // namespace TessoraCore::Utilities::Extensions
