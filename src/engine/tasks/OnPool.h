// Work for the shared pool, awaited from the main thread.
#pragma once

#include <exception>
#include <type_traits>
#include <utility>

#include "engine/tasks/Completion.h"
#include "engine/tasks/Worker.h"

/// Runs the function on the shared pool. The task ends on the main thread, with what the function returns or the error
/// that it throws.
template <class Function, class Result = std::invoke_result_t<Function&>>
Task<Result> RunOnPool(Function function) {
    const Completion<Result> done;
    Worker::Pool().Post([done, function = std::move(function)]() mutable {
        try {
            if constexpr (std::is_void_v<Result>) {
                function();
                done.Set();
            } else {
                done.Set(function());
            }
        } catch (...) {
            done.Fail(std::current_exception());
        }
    });
    return done.AsTask();
}
