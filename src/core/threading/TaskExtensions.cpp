/*
 * Polls a condition on the worker pool until it holds or throws, and runs tasks that nobody awaits
 * with their errors caught. After each test that fails, a `Poller` posts a copy of itself; the
 * copies, the time-out and the returned task are tied together by one shared outcome. An observed
 * task passes through `Report` twice: the inner pass hands its error to the handler or the log,
 * the outer one drops what the handler throws.
 */
#include "core/threading/TaskExtensions.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "base/Log.h"
#include "engine/app/Application.h"
#include "engine/tasks/Completion.h"
#include "engine/tasks/TaskScope.h"
#include "engine/tasks/Worker.h"

namespace TessoraCore::Utilities::Extensions {
namespace {

struct Poller {
    void operator()() const {
        try {
            if ((*Condition)()) return Outcome.Set();
        } catch (...) {
            return Outcome.Fail(std::current_exception());
        }
        Worker::Pool().PostAfter(Interval, *this, Application::ExitToken());
    }

    // Shared because each post copies the poller: state that the condition keeps then carries over
    // from one test to the next.
    std::shared_ptr<std::function<bool()>> Condition;
    TimeSpan Interval;
    Completion<> Outcome;
};

Task<> Report(Task<> task, TaskExtensions::ExceptionHandler exceptionHandler) {
    try {
        co_await task;
    } catch (...) {
        exceptionHandler ? exceptionHandler(std::current_exception()) : Log::Exception(std::current_exception());
    }
}

/// An error of the handler itself has nobody left to go to.
Task<> IgnoreFailure(Task<> task) {
    return Report(std::move(task), [](const std::exception_ptr&) {});
}

}  // namespace

Task<> TaskExtensions::WaitUntil(std::function<bool()> condition, int frequency, int timeout) {
    using std::chrono::milliseconds;
    const Completion<> outcome;
    // The first test does not wait for the interval. At 25 ms, tests fall near 0, 25, 50 and 75,
    // so a condition that turns true at 60 is noticed at about 75. A frequency below 1 counts as
    // 1.
    Worker::Pool().Post(Poller{.Condition = std::make_shared<std::function<bool()>>(std::move(condition)),
                               .Interval = milliseconds(std::max(1, frequency)),
                               .Outcome = outcome});
    if (timeout != NoTimeout) {
        Worker::Pool().PostAfter(milliseconds(timeout),
                                 [outcome] { outcome.Fail(std::make_exception_ptr(TimedOut())); });
    }
    return outcome.AsTask();
}

Task<> TaskExtensions::WaitWhile(std::function<bool()> condition, int frequency, int timeout) {
    // Only the result is negated; an error of the condition still fails the task.
    return WaitUntil(std::not_fn(std::move(condition)), frequency, timeout);
}

void TaskExtensions::Observe(Task<> task, ExceptionHandler exceptionHandler) {
    TaskScope::App().Start(IgnoreFailure(Report(std::move(task), std::move(exceptionHandler))));
}

}  // namespace TessoraCore::Utilities::Extensions
