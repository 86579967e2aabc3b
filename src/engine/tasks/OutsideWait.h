// The one bound on every wait for something outside the app: a platform service, a stand-in, a server or a lock.
#pragma once

#include <functional>
#include <memory>
#include <optional>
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

/// What a late answer finds: it is dropped, or still taken where the caller takes one.
enum class Late { Drop, Take };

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
    bool HasTimedOut() const { return _state->HasTimedOut; }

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

/// Settles `outcome` with the task's end, or with `onTimeOut()` once the limit has passed, whichever comes first.
template <class T, class Outcome, class OnEnd, class OnTimeOut>
Task<Outcome> Race(Task<T> task, std::string what, TimeSpan limit, OnEnd onEnd, OnTimeOut onTimeOut) {
    Completion<Outcome> outcome;
    TaskScope::App().Start([task, outcome, onEnd]() -> Task<> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await task;
                outcome.Set(onEnd());
            } else {
                outcome.Set(onEnd(co_await task));
            }
        } catch (...) {
            outcome.Fail(std::current_exception());
        }
    });
    TaskScope::App().Start([task, outcome, what = std::move(what), limit, onTimeOut]() -> Task<> {
        co_await Delay(limit);
        if (task.IsDone()) co_return;
        LogSilence(what, limit);
        outcome.Set(onTimeOut());
    });
    co_return co_await outcome.AsTask();
}

}  // namespace Racing

/// Awaits an outside answer for at most the limit: its value, or nothing once the limit has passed, which is logged
/// once with `what`. The task itself is left to end in its own time. Its failure is thrown, if it comes in time.
template <class T>
Task<std::optional<T>> Within(Task<T> task, std::string what, TimeSpan limit = Limit) {
    return Racing::Race<T, std::optional<T>>(
        std::move(task), std::move(what), limit, [](T value) { return std::optional<T>(std::move(value)); },
        [] { return std::optional<T>(); });
}

/// Whether the outside work ended within the limit.
inline Task<bool> Within(Task<> task, std::string what, TimeSpan limit = Limit) {
    return Racing::Race<void, bool>(std::move(task), std::move(what), limit, [] { return true; }, [] { return false; });
}

}  // namespace OutsideWait
