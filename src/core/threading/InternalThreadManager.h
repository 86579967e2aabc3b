// The queue behind `ThreadManager`.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

#include "base/Handle.h"
#include "core/threading/IThreadManager.h"
#include "core/threading/ThreadManagerUpdater.h"

namespace TessoraCore::Utilities::Threading {

// Posts arrive on any thread while the queue is drained in the updater's frames. The queue is
// therefore guarded by a mutex, and the id and the flag are atomic so that they can be read
// without it.
class InternalThreadManager final : public IThreadManager, public Trackable {
public:
    /// Spreads a burst of posts over several frames.
    static constexpr int MaximumNumberOfTasksPerFrame = 5;

    void SetMainThreadId(std::thread::id id) { _mainThreadId = id; }
    // False on every thread until the id has been set, since a running thread's id never equals
    // the default one.
    bool IsMainThread() const { return _mainThreadId.load() == std::this_thread::get_id(); }
    void Initialize(ThreadManagerUpdater& frameUpdatable, bool queueMainThreadCalls);

    bool QueueMainThreadCalls() const override { return _queueMainThreadCalls; }
    void SetQueueMainThreadCalls(bool queues) override { _queueMainThreadCalls = queues; }
    int MaximumTasksPerFrame() const override { return MaximumNumberOfTasksPerFrame; }

    void RunOnMainThread(Routine routine) override;
    void StopRunningOnMainThread(Routine routine) override;
    void RunOnMainThread(std::function<void()> action) override;
    // The using-declaration below keeps the templated forms of the base class visible, which this
    // override would otherwise hide.
    Task<> RunOnParallelThread(std::function<void(std::stop_source&)> action, std::stop_token token) override;
    using IThreadManager::RunOnParallelThread;

private:
    // Throws while the id is still the default one.
    void RequireMainThreadId() const;
    void Update();
    /// Empty when the queue is.
    std::function<void()> TakeNext();

    std::atomic<std::thread::id> _mainThreadId;
    std::atomic<bool> _queueMainThreadCalls = false;
    // The component on which routines are started; set by `Initialize`.
    Handle<ThreadManagerUpdater> _frameUpdatable;
    std::mutex _mutex;
    // Guarded by `_mutex`. Filled at the back and emptied from the front, which keeps the calls in
    // order.
    std::deque<std::function<void()>> _executionQueue;
};

}  // namespace TessoraCore::Utilities::Threading
