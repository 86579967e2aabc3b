// The one source of the time of day and of elapsed time. Usable from any thread.
#pragma once

#include <cstdint>

#include "base/time/DateTime.h"
#include "base/time/TimeSpan.h"

class Clock {
public:
    /// Time since the engine started. It never jumps and goes on in the background.
    static TimeSpan Monotonic();
    static DateTime UtcNow();
    static DateTime LocalNow();

    /// True in tests and tools, where time passes only through `Engine::Step`.
    static bool IsStepped();

    /// Sets the date and time as a user would in the device's settings; `Monotonic` does not notice.
    static void SetNow(DateTime now);

private:
    friend class Engine;

    static void StartStepped(DateTime now);
    static void Advance(TimeSpan duration);
};

/// Measures on the monotonic clock, from its creation.
class Stopwatch {
public:
    TimeSpan Elapsed() const { return Clock::Monotonic() - _start; }
    std::int64_t ElapsedMilliseconds() const { return static_cast<std::int64_t>(Elapsed().TotalMilliseconds()); }
    void Restart() { _start = Clock::Monotonic(); }

private:
    TimeSpan _start = Clock::Monotonic();
};
