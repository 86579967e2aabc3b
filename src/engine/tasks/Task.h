// The app's one coroutine type, for frame-stepped routines and awaited work alike.
#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

#include "base/Errors.h"
#include "engine/tasks/TaskState.h"

template <class T>
class Task;

namespace Detail {

template <class T>
struct ResultState : TaskState {
    using TaskState::TaskState;
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Value;
};

template <class T>
struct PromiseBase {
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
        State->Finish(Error);
        return {};
    }
    void unhandled_exception() { Error = std::current_exception(); }

    ResultState<T>* State = nullptr;
    std::exception_ptr Error;
};

template <class T>
struct PromiseResult : PromiseBase<T> {
    void return_value(T value) { this->State->Value.emplace(std::move(value)); }
};

template <>
struct PromiseResult<void> : PromiseBase<void> {
    void return_void() {}
};

}  // namespace Detail

/// Runs at once up to its first wait and resumes on the main thread. Copies share one run, which lasts only while some
/// copy does: await it, keep it, or give it to a `TaskScope`. A run that is dropped or stopped ends at the wait it is
/// in, never in the middle of a step.
///
/// Take coroutine arguments by value. A lambda's captures do not live in its coroutine, so hand such a lambda itself,
/// uncalled, to `TaskScope::Start`.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::PromiseResult<T> {
        Task get_return_object() {
            auto frame = std::coroutine_handle<promise_type>::from_promise(*this);
            auto state = std::make_shared<Detail::ResultState<T>>(frame);
            this->State = state.get();
            return Task(std::move(state));
        }
    };

    /// No run at all. It counts as done, and an empty `Task<>` can be awaited.
    Task() = default;
    explicit Task(std::shared_ptr<Detail::ResultState<T>> state) : _state(std::move(state)) {}

    explicit operator bool() const { return _state != nullptr; }
    bool IsDone() const { return !_state || _state->IsDone(); }
    bool IsRunning() const { return !IsDone(); }
    TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Succeeded; }
    std::exception_ptr Error() const { return _state ? _state->Error() : nullptr; }

    /// The value of a finished run, or its error thrown again.
    T Result() const {
        if (!IsDone()) throw InvalidOperation("The task has not finished.");
        if (Error()) std::rethrow_exception(Error());
        if constexpr (!std::is_void_v<T>) {
            if (!_state) throw InvalidOperation("The task is empty.");
            return *_state->Value;
        }
    }

    /// Ends the run for every copy. Whoever awaits it gets `OperationCancelled`.
    void Stop() const {
        if (_state) _state->Stop();
    }

    auto operator co_await() const { return Awaiter{*this}; }

private:
    friend class TaskScope;

    struct Awaiter {
        Task Awaited;

        bool await_ready() const { return Awaited.IsDone(); }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> waiter) const {
            Awaited._state->AddWaiter(*waiter.promise().State);
        }
        T await_resume() const { return Awaited.Result(); }
    };

    std::shared_ptr<Detail::ResultState<T>> _state;
};
