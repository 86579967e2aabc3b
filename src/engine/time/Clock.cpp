/*
 * Answers two kinds of time from one shared state: the steady and system clocks in normal running,
 * or a counter that `Advance` moves once time is stepped. The adjustment is added to the time of
 * day alone.
 */
#include "engine/time/Clock.h"

#include <atomic>
#include <chrono>

#include "base/Global.h"

namespace {

struct ClockState {
    const std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();
    std::atomic<bool> IsStepped = false;
    std::atomic<TimeSpan> Stepped;
    std::atomic<TimeSpan> Adjustment;

    TimeSpan SinceUnixEpoch() const {
        const TimeSpan system = IsStepped ? Stepped.load() : std::chrono::system_clock::now().time_since_epoch();
        return system + Adjustment;
    }
};

ClockState& State() {
    return Global<ClockState>::Get();
}

}  // namespace

TimeSpan Clock::Monotonic() {
    const ClockState& state = State();
    return state.IsStepped ? state.Stepped.load() : std::chrono::steady_clock::now() - state.Start;
}

DateTime Clock::UtcNow() {
    return DateTime::UnixEpoch() + State().SinceUnixEpoch();
}

DateTime Clock::LocalNow() {
    return UtcNow().ToLocalTime();
}

bool Clock::IsStepped() {
    return State().IsStepped;
}

void Clock::SetNow(DateTime now) {
    // Adds the gap to the adjustment already made: with 10 s in place and a target 5 s ahead, it
    // becomes 15 s.
    State().Adjustment = State().Adjustment.load() + (now.ToUniversalTime() - UtcNow());
}

void Clock::StartStepped(DateTime now) {
    // Comes first, so that `SetNow` measures its gap against the counter.
    State().IsStepped = true;
    SetNow(now);
}

void Clock::Advance(TimeSpan duration) {
    State().Stepped = State().Stepped.load() + duration;
}
