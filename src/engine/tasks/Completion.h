// Turns a callback into something to await.
#pragma once

#include <memory>
#include <utility>

#include "engine/tasks/MainThread.h"
#include "engine/tasks/Task.h"

/// Copies share one outcome, and only the first that is set counts. Set on the main thread, it resumes the waiters
/// inside the call; set on another thread, it resumes them in the next frame.
template <class T = void>
class Completion {
public:
    Task<T> AsTask() const { return Task<T>(_state); }

    template <class... Value>
    void Set(Value... value) const {
        Settle(nullptr, std::move(value)...);
    }
    void Fail(std::exception_ptr error) const { Settle(std::move(error)); }
    void Cancel() const { Fail(std::make_exception_ptr(OperationCancelled())); }

private:
    template <class... Value>
    void Settle(std::exception_ptr error, Value... value) const {
        MainThread::Run([state = _state, error, ... value = std::move(value)]() mutable {
            if (state->IsDone()) return;
            if constexpr (sizeof...(Value) > 0) state->Value.emplace(std::move(value)...);
            state->Finish(error);
            state->ResumeWaiters();
        });
    }

    std::shared_ptr<Detail::ResultState<T>> _state = std::make_shared<Detail::ResultState<T>>();
};
