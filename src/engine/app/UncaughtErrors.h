// Where an error ends up when nothing in the app catches it: it is logged and counted, and the frame goes on.
#pragma once

#include <exception>
#include <string>

#include "base/Event.h"

namespace UncaughtErrors {

void Report(const std::exception_ptr& error);
int Count();

/// Carries the error's text. Raised on the thread that met the error.
Event<const std::string&>& OnReported();

/// Runs one callback of the app. Returns false when it threw.
template <class Callback>
bool Guard(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (...) {
        Report(std::current_exception());
        return false;
    }
}

/// Raises an event so that one handler's error does not cost the others their call.
template <class... Args, class... Values>
void RaiseGuarded(const Event<Args...>& event, const Values&... values) {
    for (const auto& handler : event.Snapshot()) Guard([&] { handler(values...); });
}

}  // namespace UncaughtErrors
