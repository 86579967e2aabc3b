/*
 * Keeps unawaited tasks alive by owning them, until they are done or the scope stops them.
 */
#include "engine/tasks/TaskScope.h"

#include <utility>

#include "base/Global.h"
#include "engine/tasks/Scheduler.h"

bool TaskHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && !task->IsDone();
}

void TaskHandle::Stop() const {
    if (const auto task = _task.lock()) task->Stop();
}

TaskScope& TaskScope::App() {
    return Global<TaskScope>::Get();
}

void TaskScope::StopAll() {
    for (const auto& task : std::exchange(_tasks, {})) task->Stop();
}

void TaskScope::Adopt(std::shared_ptr<Detail::TaskState> task) {
    // Comes before the check, so that a task which already failed in its first step is still
    // reported.
    task->Detach();
    if (task->IsDone()) return;
    std::erase_if(_tasks, [](const auto& old) { return old->IsDone(); });
    Scheduler::Current().Track(*task);
    _tasks.push_back(std::move(task));
}
