/*
 * Steps a coroutine, records its outcome and decides when its frame can go. `Resume` runs a step
 * under pins; at its end the coroutine calls `Finish`, and `Resume` then wakes the waiters. `Stop`
 * sets the outcome from outside and posts that waking instead. A frame is destroyed once its task
 * is done and unpinned, or with the state itself.
 */
#include "engine/tasks/TaskState.h"

#include <utility>

#include "base/Errors.h"
#include "engine/app/UncaughtErrors.h"
#include "engine/tasks/MainThread.h"

namespace Detail {
namespace {

TaskStatus StatusOf(const std::exception_ptr& error) {
    if (!error) return TaskStatus::Succeeded;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCancelled&) {
        return TaskStatus::Cancelled;
    } catch (...) {
        return TaskStatus::Failed;
    }
}

void ResumeAll(const std::vector<std::weak_ptr<TaskState>>& tasks) {
    for (const auto& task : tasks) {
        if (const auto alive = task.lock()) alive->Resume();
    }
}

}  // namespace

TaskState::~TaskState() {
    if (_frame) _frame.destroy();
}

void TaskState::Resume() {
    if (IsDone()) return;
    // The step may drop the last other reference, and the state is still read after it.
    const auto self = shared_from_this();
    RunPinned([this] { _frame.resume(); });
    if (IsDone()) ResumeWaiters();
}

void TaskState::RunPinned(const std::function<void()>& code) {
    Pinned pinned;
    PinWithWaiters(pinned);
    code();
    // A task stopped in its own step still has a pin then, so its frame is destroyed here.
    for (const auto& task : pinned) {
        --task->_pins;
        task->ReleaseFrameIfIdle();
    }
}

void TaskState::Stop() {
    if (IsDone()) return;
    const auto self = shared_from_this();
    _status = TaskStatus::Cancelled;
    _error = std::make_exception_ptr(OperationCancelled());

    // Waiters hear of it a frame later, by when those of the same owner have been stopped as well.
    if (!_waiters.empty()) MainThread::Post([waiters = std::exchange(_waiters, {})] { ResumeAll(waiters); });
    ReleaseFrameIfIdle();
}

void TaskState::Finish(std::exception_ptr error) {
    const TaskStatus status = StatusOf(error);
    // Comes before the check, so a step that fails after being stopped is still reported, though
    // its status stays cancelled.
    if (status == TaskStatus::Failed && _isDetached) UncaughtErrors::Report(error);
    if (IsDone()) return;
    _status = status;
    _error = std::move(error);
}

void TaskState::ResumeWaiters() {
    ResumeAll(std::exchange(_waiters, {}));
}

void TaskState::Detach() {
    if (!std::exchange(_isDetached, true) && _status == TaskStatus::Failed) UncaughtErrors::Report(_error);
}

void TaskState::PinWithWaiters(Pinned& pinned) {
    ++_pins;
    pinned.push_back(shared_from_this());
    // If A awaits B and B awaits C, running C pins all three.
    for (const auto& waiter : _waiters) {
        if (const auto alive = waiter.lock()) alive->PinWithWaiters(pinned);
    }
}

void TaskState::ReleaseFrameIfIdle() {
    // Cleared before the destruction, whose destructors may lead back here.
    if (IsDone() && _pins == 0 && _frame) std::exchange(_frame, nullptr).destroy();
}

}  // namespace Detail
