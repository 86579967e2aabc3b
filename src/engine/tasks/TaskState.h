// The machinery behind `Task`: what a coroutine has come to, and who waits for it.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

enum class TaskStatus { Pending, Succeeded, Failed, Cancelled };

namespace Detail {

/// Owns a coroutine's frame. Main thread only.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    explicit TaskState(std::coroutine_handle<> frame = nullptr) : _frame(frame) {}
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    ~TaskState();

    TaskStatus Status() const { return _status; }
    bool IsDone() const { return _status != TaskStatus::Pending; }
    const std::exception_ptr& Error() const { return _error; }

    /// Runs the next step and, if that was the last, those who wait.
    void Resume();
    void Stop();
    /// Runs code of this task's, which may stop or drop it or one that waits for it: their frames stay until it
    /// returns.
    void RunPinned(const std::function<void()>& code);

    /// Records the outcome, a success when `error` is null. Only the first one counts.
    void Finish(std::exception_ptr error);
    void ResumeWaiters();
    void AddWaiter(TaskState& waiter) { _waiters.push_back(waiter.weak_from_this()); }

    /// Nobody is going to look at the outcome, so a failure goes to the frame loop.
    void Detach();

private:
    using Pinned = std::vector<std::shared_ptr<TaskState>>;

    void PinWithWaiters(Pinned& pinned);
    void ReleaseFrameIfIdle();

    std::coroutine_handle<> _frame;
    TaskStatus _status = TaskStatus::Pending;
    std::exception_ptr _error;
    std::vector<std::weak_ptr<TaskState>> _waiters;
    int _pins = 0;
    bool _isDetached = false;
};

}  // namespace Detail
