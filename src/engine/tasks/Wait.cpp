/*
 * Builds the waits that a coroutine can await and tells when they are over. The factories pack a
 * condition, a token and a frame point into `Terms`. Unless `await_ready` ends the wait at once,
 * `Schedule` hands it to the scheduler, which calls `Poll` until that returns true. `await_resume`
 * then throws the error that `Poll` stored, if there is one.
 */
#include "engine/tasks/Wait.h"

#include "engine/tasks/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/Time.h"

namespace {

Wait WaitOn(double (*now)(), void (*demandFrame)(double), double seconds, std::stop_token token) {
    // The end is fixed when the wait is made, not when it is awaited: made at 10 for 2 seconds, it
    // ends at the first look from 12 less `Time::Slack` on.
    const auto isOver = [now, demandFrame, end = now() + seconds - Time::Slack] {
        const double left = end - now();
        demandFrame(left);
        return left <= 0;
    };
    return Wait({.IsOver = isOver, .Token = std::move(token)});
}

}  // namespace

void Wait::await_resume() const {
    if (_error) std::rethrow_exception(_error);
}

bool Wait::Poll() {
    try {
        const bool isCancelled = _terms.Token.stop_requested();
        // Without `CanEndAtOnce`, a cancelled wait never calls its condition, so a timer that runs
        // out in the same frame still ends as cancelled.
        const bool mayEnd = !isCancelled || _terms.CanEndAtOnce;
        if (mayEnd && (!_terms.IsOver || _terms.IsOver())) return true;
        if (!isCancelled) return false;
        _error = std::make_exception_ptr(OperationCancelled());
    } catch (...) {
        _error = std::current_exception();
    }
    // An error also counts as over, so that the task is resumed and gets it thrown.
    return true;
}

void Wait::Schedule(Detail::TaskState& waiter) {
    Scheduler::Current().Add(waiter, *this);
}

Wait NextFrame(std::stop_token token) {
    return Wait({.Token = std::move(token)});
}

Wait WaitFrames(int count, std::stop_token token) {
    // Made in frame 10 with a count of 3, it ends in frame 13.
    const auto isOver = [end = Time::FrameCount() + count] {
        FrameDemand::Now();
        return Time::FrameCount() >= end;
    };
    return Wait({.IsOver = isOver, .Token = std::move(token)});
}

Wait WaitEndOfFrame() {
    return Wait({.Point = WaitPoint::EndOfFrame});
}

Wait WaitFixedStep() {
    return Wait({.Point = WaitPoint::FixedStep});
}

Wait WaitSeconds(double seconds, std::stop_token token) {
    return WaitOn(Time::Now, FrameDemand::WithinGameTime, seconds, std::move(token));
}

Wait WaitRealSeconds(double seconds, std::stop_token token) {
    return WaitOn(Time::UnscaledNow, FrameDemand::Within, seconds, std::move(token));
}

Wait Delay(TimeSpan duration, std::stop_token token) {
    const auto now = [] { return Clock::Monotonic().TotalSeconds(); };
    return WaitOn(now, FrameDemand::Within, duration.TotalSeconds(), std::move(token));
}

Wait WaitUntil(std::function<bool()> condition, std::stop_token token) {
    return Wait({.IsOver = std::move(condition), .Token = std::move(token), .CanEndAtOnce = true});
}

Wait WaitWhile(std::function<bool()> condition, std::stop_token token) {
    return WaitUntil(std::not_fn(std::move(condition)), std::move(token));
}
