#include "analytics/group/core/MainThreadDispatcher.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

#include "base/Global.h"
#include "base/ScopeExit.h"
#include "engine/app/Application.h"
#include "engine/app/UncaughtErrors.h"
#include "engine/tasks/MainThread.h"

namespace Farrowby::Core {
namespace {

using Action = std::function<void()>;

class PendingActions {
public:
    void Push(Action action) {
        const std::scoped_lock lock(_mutex);
        _actions.push_back(std::move(action));
    }

    /// Empty when there is none.
    Action Pop() {
        const std::scoped_lock lock(_mutex);
        if (_actions.empty()) return nullptr;
        Action first = std::move(_actions.front());
        _actions.pop_front();
        return first;
    }

private:
    std::mutex _mutex;
    std::deque<Action> _actions;
};

class Rendezvous {
public:
    void Signal() {
        const std::scoped_lock lock(_mutex);
        _isSignalled = true;
        _changed.notify_all();
    }

    void Wait(std::stop_token token) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, std::move(token), [this] { return _isSignalled; });
    }

private:
    std::mutex _mutex;
    std::condition_variable_any _changed;
    bool _isSignalled = false;
};

}  // namespace

void MainThreadDispatcher::Invoke(Action action, Immediate immediate) {
    if (immediate == Immediate::Allowed && MainThread::IsCurrent()) return action();
    Global<PendingActions>::Get().Push(std::move(action));
}

void MainThreadDispatcher::InvokeAndWait(Action action) {
    const auto end = std::make_shared<Rendezvous>();
    const auto runAndSignal = [action = std::move(action), end] {
        const ScopeExit signal([&end] { end->Signal(); });
        action();
    };
    Invoke(runAndSignal, Immediate::Allowed);
    end->Wait(Application::ExitToken());
}

void MainThreadDispatcherRuntime::OnFrame() {
    while (const Action action = Global<PendingActions>::Get().Pop()) UncaughtErrors::Guard(action);
}

}  // namespace Farrowby::Core
