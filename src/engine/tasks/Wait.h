// What a task can wait for. Each wait is looked at once a frame.
#pragma once

#include <coroutine>
#include <functional>
#include <stop_token>

#include "base/time/TimeSpan.h"
#include "engine/tasks/Task.h"

/// The point of a frame at which a wait can end.
enum class WaitPoint { Update, FixedStep, EndOfFrame };

/// To be awaited where it is made. Once its token is cancelled it ends with `OperationCancelled`.
class [[nodiscard]] Wait {
public:
    struct Terms {
        std::function<bool()> IsOver;  ///< None: over at the first look.
        std::stop_token Token;
        WaitPoint Point = WaitPoint::Update;
        bool CanEndAtOnce = false;
    };

    explicit Wait(Terms terms) : _terms(std::move(terms)) {}

    bool await_ready() { return _terms.CanEndAtOnce && Poll(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Schedule(*waiter.promise().State);
    }
    void await_resume() const;

private:
    friend class Scheduler;

    bool Poll();
    void Schedule(Detail::TaskState& waiter);

    Terms _terms;
    std::exception_ptr _error;
};

Wait NextFrame(std::stop_token token = {});
Wait WaitFrames(int count, std::stop_token token = {});
/// After the late updates and the drawing of this frame.
Wait WaitEndOfFrame();
Wait WaitFixedStep();

/// Game time, which follows the time scale. Like all timed waits it lasts until the next frame at least.
Wait WaitSeconds(double seconds, std::stop_token token = {});
/// Unscaled time, which stands still only while the app is in the background.
Wait WaitRealSeconds(double seconds, std::stop_token token = {});
/// Time on the monotonic clock, which never stands still.
Wait Delay(TimeSpan duration, std::stop_token token = {});

/// Tests the condition at once and then once a frame. A condition that holds wins over a cancelled token; one that
/// throws fails the wait.
Wait WaitUntil(std::function<bool()> condition, std::stop_token token = {});
Wait WaitWhile(std::function<bool()> condition, std::stop_token token = {});
