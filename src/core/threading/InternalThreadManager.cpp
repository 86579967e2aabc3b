/*
 * Queues callbacks from any thread under a mutex, runs them in the updater's frames, and sends
 * other actions to the pool. Posting throws until the main thread's id is set, so that comes
 * first; `Initialize` then hooks `Update` to the frames, and until it does nothing drains the
 * queue. Starting and stopping a routine are wrapped as ordinary actions, and so keep their place
 * among the other posts.
 */
#include "core/threading/InternalThreadManager.h"

#include <utility>

#include "base/Log.h"
#include "engine/app/Application.h"
#include "engine/app/UncaughtErrors.h"
#include "engine/tasks/OnPool.h"

namespace TessoraCore::Utilities::Threading {

void InternalThreadManager::Initialize(ThreadManagerUpdater& frameUpdatable, bool queueMainThreadCalls) {
    frameUpdatable.OnUpdate.Add(this, &InternalThreadManager::Update);
    _queueMainThreadCalls = queueMainThreadCalls;
    _frameUpdatable = frameUpdatable;
}

void InternalThreadManager::RunOnMainThread(Routine routine) {
    RequireMainThreadId();
    if (routine) RunOnMainThread([this, routine] { routine.StartOn(*_frameUpdatable); });
}

void InternalThreadManager::StopRunningOnMainThread(Routine routine) {
    RequireMainThreadId();
    if (routine) RunOnMainThread([routine] { routine.Stop(); });
}

void InternalThreadManager::RunOnMainThread(std::function<void()> action) {
    RequireMainThreadId();
    if (!action) return;
    // With queuing off, a call from the main thread runs before this returns, ahead of anything
    // still queued.
    if (IsMainThread() && !_queueMainThreadCalls) return action();
    const std::scoped_lock lock(_mutex);
    _executionQueue.push_back(std::move(action));
}

Task<> InternalThreadManager::RunOnParallelThread(std::function<void(std::stop_source&)> action,
                                                  std::stop_token token) {
    return RunOnPool([=, exitToken = Application::ExitToken()] {
        std::stop_source linked;
        const auto cancel = [&linked] { linked.request_stop(); };
        // Declared after `linked`, so that both callbacks are unregistered before the source they
        // refer to is destroyed.
        const std::stop_callback onCancel(token, cancel);
        const std::stop_callback onExit(exitToken, cancel);
        // A stop callback runs during its own construction if its token is already stopped, so an
        // earlier cancellation shows here.
        if (linked.stop_requested()) throw OperationCancelled();
        try {
            if (action) action(linked);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    });
}

void InternalThreadManager::RequireMainThreadId() const {
    if (_mainThreadId.load() == std::thread::id())
        throw InvalidOperation("ThreadManager was not initialized properly.");
}

void InternalThreadManager::Update() {
    // With 12 actions waiting, three frames run 5, 5 and 2 of them.
    for (int turn = 0; turn < MaximumNumberOfTasksPerFrame; ++turn) {
        const auto action = TakeNext();
        if (!action) return;
        // The lock is already released here, so the action can post more work without a deadlock.
        UncaughtErrors::Guard(action);
    }
}

std::function<void()> InternalThreadManager::TakeNext() {
    const std::scoped_lock lock(_mutex);
    if (_executionQueue.empty()) return nullptr;
    auto action = std::move(_executionQueue.front());
    _executionQueue.pop_front();
    return action;
}

}  // namespace TessoraCore::Utilities::Threading
