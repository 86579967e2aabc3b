// The owner of tasks that nobody awaits.
#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "engine/tasks/Task.h"

/// Refers to a task that a scope owns. Empty by default.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Detail::TaskState> task) : _task(std::move(task)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<Detail::TaskState> _task;
};

/// Its tasks end with it, so it goes last among its class's members. A task's failure is reported to the frame loop;
/// a cancellation is not.
class TaskScope {
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { StopAll(); }

    /// For work that has no narrower owner. It ends when the engine stops.
    static TaskScope& App();

    template <class T>
    TaskHandle Start(const Task<T>& task) {
        if (task) Adopt(task._state);
        return TaskHandle(task._state);
    }

    /// Calls a coroutine lambda and keeps its captures for as long as it runs.
    template <std::invocable Routine>
    TaskHandle Start(Routine routine) {
        return Start(Keep(std::move(routine)));
    }

    void StopAll();

private:
    template <class Routine>
    static Task<> Keep(Routine routine) {
        co_await routine();
    }

    void Adopt(std::shared_ptr<Detail::TaskState> task);

    std::vector<std::shared_ptr<Detail::TaskState>> _tasks;
};
