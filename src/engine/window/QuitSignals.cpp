#include "engine/window/QuitSignals.h"

#include <atomic>
#include <cstdlib>
#include <string_view>

#include <unistd.h>

#include "engine/tasks/OutsideWait.h"

namespace {

/// Not a `Global`: a signal handler can reach nothing but a lock-free static.
std::atomic<bool> hasArrived = false;
std::atomic<bool> isDeadlineSet = false;

/// How long a quit may take before the program ends anyway. The last save's waits are bounded by the shared limits, so
/// this cuts short only a thread that would wait for good, which would hold the program for good.
const unsigned QuitLimitSeconds =
    static_cast<unsigned>((OutsideWait::Limit + OutsideWait::LockLimit).TotalSeconds()) + 1;

void SetDeadline() {
    if (!isDeadlineSet.exchange(true)) alarm(QuitLimitSeconds);
}

void EndNow(int) {
    constexpr std::string_view line = "The app did not end in time after it was asked to quit, and is ended now.\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, line.data(), line.size());
    _exit(EXIT_FAILURE);
}

}  // namespace

QuitSignals::QuitSignals() {
    hasArrived = false;
    isDeadlineSet = false;
    struct sigaction action{};
    // From the signal on, since the main thread may itself be what waits.
    action.sa_handler = [](int) {
        hasArrived = true;
        SetDeadline();
    };
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Signals.size(); ++i) sigaction(Signals[i], &action, &_previous[i]);
    struct sigaction end{};
    end.sa_handler = EndNow;
    sigaction(SIGALRM, &end, &_previousAlarm);
}

QuitSignals::~QuitSignals() {
    alarm(0);
    sigaction(SIGALRM, &_previousAlarm, nullptr);
    for (std::size_t i = 0; i < Signals.size(); ++i) sigaction(Signals[i], &_previous[i], nullptr);
}

bool QuitSignals::HasArrived() const {
    return hasArrived;
}

void QuitSignals::StartDeadline() {
    SetDeadline();
}
