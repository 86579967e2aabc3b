// The one bound on every wait for something outside the app: a platform service, a stand-in, a server or a lock.
#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <type_traits>
#include <utility>

#include "base/Log.h"
#include "base/time/TimeSpan.h"
#include "engine/tasks/Completion.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/TaskScope.h"
#include "engine/tasks/Wait.h"

namespace OutsideWait {

/// How long the app waits for an answer from outside before it goes on with what it has, since a phone's services can
/// stay silent for good, on a bad network or after a broken update. A wait takes another length only where the
/// service names its own (a fetch's or a mail's time-out) or where a person is looking at what it waits for (an ad
/// on screen); each such length is named once, beside what waits.
inline constexpr TimeSpan Limit = TimeSpan::FromSeconds(10);

/// How long the app waits for a lock that another program holds on one of its files, as a backup or a sync tool does,
/// before it goes on and tries again later. The waiting thread is blocked, so this is shorter.
inline constexpr TimeSpan LockLimit = TimeSpan::FromSeconds(5);

/// How long the main thread may wait for such a lock in all between two frames: what a pause may take, since a phone
/// goes on without an app that has not paused within half a second, and ends one whose main thread does not answer.
/// What the lock holds up longer waits on another thread, or fails and is tried again.
inline constexpr TimeSpan MainThreadLockLimit = TimeSpan::FromMilliseconds(500);

/// What becomes of what was asked once its limit has passed. Never does it go on unseen: it ends there, or it goes on
/// and what it does later counts.
enum class Late {
    /// A late answer is ignored; work that is awaited is stopped at the limit, so nothing of it comes later.
    Drop,
    /// A late answer still reaches the asker; work that is awaited goes on, and what it does then is the service's own.
    Take,
};

/// What a limit counts: all time, or only the app's time in the foreground, for a wait on something that a person
/// looks at in the app (an ad on screen), which nobody does while the app is in the background.
enum class Counts { AllTime, ForegroundTime };

/// The one line that tells of a wait that ran out.
void LogSilence(const std::string& what, TimeSpan limit);

/// A request made of something outside the app, answered exactly once: by the service, through `Answer`, or, if the
/// service has not answered within the limit on the monotonic clock (or in the foreground), by `onSilence`, which is
/// logged once with what was asked. Copies share the request, so one can go to the service while another stays with the
/// asker; `Answer` may be called from any thread, and the handlers run on the main thread. With `Late::Take` an answer
/// after the time-out still reaches `onAnswer`; with `Late::Drop` it is ignored.
template <class... Args>
class Request {
public:
    Request(std::string what, std::function<void(Args...)> onAnswer, std::function<void()> onSilence,
            Late late = Late::Drop, TimeSpan limit = Limit, Counts counts = Counts::AllTime)
        : _state(std::make_shared<State>(std::move(what), std::move(onAnswer), std::move(onSilence), late)) {
        _state->Timer = TaskScope::App().Start([state = std::weak_ptr(_state), limit, counts]() -> Task<> {
            if (counts == Counts::ForegroundTime) {
                co_await WaitRealSeconds(limit.TotalSeconds());
            } else {
                co_await Delay(limit);
            }
            if (const auto alive = state.lock()) alive->TimeOut(limit);
        });
    }

    void Answer(Args... args) const {
        MainThread::Run([state = _state, ... args = std::move(args)]() mutable { state->Answer(std::move(args)...); });
    }
    /// Ends the request without an answer and without a word, as when its asker has gone.
    void Abandon() const {
        MainThread::Run([state = _state] { state->End(); });
    }

    bool IsOpen() const { return !_state->IsSettled; }

private:
    struct State {
        State(std::string what, std::function<void(Args...)> onAnswer, std::function<void()> onSilence, Late late)
            : What(std::move(what)), OnAnswer(std::move(onAnswer)), OnSilence(std::move(onSilence)), TakesLate(late) {}

        void Answer(Args... args) {
            const bool isLate = HasTimedOut && TakesLate == Late::Take;
            if (IsSettled && !isLate) return;
            End();
            if (isLate) Log::Info("{} answered after all.", What);
            if (OnAnswer) OnAnswer(std::move(args)...);
        }
        void TimeOut(TimeSpan limit) {
            if (IsSettled) return;
            HasTimedOut = true;
            IsSettled = true;
            LogSilence(What, limit);
            if (OnSilence) OnSilence();
        }
        void End() {
            IsSettled = true;
            Timer.Stop();
        }

        std::string What;
        std::function<void(Args...)> OnAnswer;
        std::function<void()> OnSilence;
        Late TakesLate;
        bool IsSettled = false;
        bool HasTimedOut = false;
        TaskHandle Timer;
    };

    std::shared_ptr<State> _state;
};

namespace Racing {

template <class T>
using Answer = std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>;

template <class T>
Answer<T> AnswerOf(const Task<T>& task) {
    if constexpr (std::is_void_v<T>) {
        task.Result();
        return true;
    } else {
        return task.Result();
    }
}

/// Whether the task ended, well or not, within the limit. If it did not, that is logged once.
template <class T>
Task<bool> EndsWithin(Task<T> task, std::string what, TimeSpan limit) {
    const Completion<bool> inTime;
    TaskScope::App().Start([task, inTime]() -> Task<> {
        try {
            co_await task;
        } catch (...) {
            // its outcome is read where it is awaited
        }
        inTime.Set(true);
    });
    TaskScope::App().Start([task, inTime, what = std::move(what), limit]() -> Task<> {
        co_await Delay(limit);
        if (task.IsDone()) co_return;
        LogSilence(what, limit);
        inTime.Set(false);
    });
    co_return co_await inTime.AsTask();
}

/// The task's answer if it ends within the limit, its failure thrown. Otherwise `end` is called, unless it is empty,
/// and the task is awaited to its end: a success then still counts, and anything else is no answer.
template <class T>
Task<Answer<T>> Await(Task<T> task, std::string what, TimeSpan limit, std::function<void()> end) {
    if (co_await EndsWithin(task, what, limit)) co_return AnswerOf(task);
    if (!end) co_return Answer<T>();
    end();
    try {
        co_await task;
    } catch (const std::exception&) {
        co_return Answer<T>();
    }
    Log::Info("{} answered after all.", what);
    co_return AnswerOf(task);
}

/// What the limit does to a task that is still going: it stops it, or leaves it be.
template <class T>
std::function<void()> AtLimit(const Task<T>& task, Late late) {
    if (late == Late::Take) return nullptr;
    return [task] { task.Stop(); };
}

}  // namespace Racing

/// Awaits an outside answer for at most the limit: its value, or nothing once the limit has passed, which is logged
/// once with `what`. Its failure is thrown, if it comes in time. With `Late::Drop` the task is stopped at the limit,
/// which ends work that is stepped on the main thread, as every stand-in's is; with `Late::Take` it is left to end in
/// its own time, for a service that keeps what it finishes late.
template <class T>
Task<std::optional<T>> Within(Task<T> task, std::string what, TimeSpan limit = Limit, Late late = Late::Take) {
    return Racing::Await(task, std::move(what), limit, Racing::AtLimit(task, late));
}

/// Whether the outside work ended within the limit.
inline Task<bool> Within(Task<> task, std::string what, TimeSpan limit = Limit, Late late = Late::Take) {
    return Racing::Await(task, std::move(what), limit, Racing::AtLimit(task, late));
}

/// For outside work that stopping its task cannot end, such as a transfer on another thread: `start` is handed a token
/// that is cancelled at the limit, and the work must then end soon. The wait lasts until it has, so that nothing of it
/// comes after; if it succeeds even so, its answer counts. Otherwise as `Within` for a task.
template <class Start>
    requires std::invocable<Start&, std::stop_token>
auto WithinEnding(Start start, std::string what, TimeSpan limit = Limit) {
    std::stop_source ending;
    auto task = start(ending.get_token());
    return Racing::Await(std::move(task), std::move(what), limit, [ending]() mutable { ending.request_stop(); });
}

}  // namespace OutsideWait
