#include "engine/window/QuitSignals.h"

#include <atomic>

namespace {

/// Not a `Global`: a signal handler can reach nothing but a lock-free static.
std::atomic<bool> hasArrived = false;

}  // namespace

QuitSignals::QuitSignals() {
    hasArrived = false;
    struct sigaction action{};
    action.sa_handler = [](int) { hasArrived = true; };
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Signals.size(); ++i) sigaction(Signals[i], &action, &_previous[i]);
}

QuitSignals::~QuitSignals() {
    for (std::size_t i = 0; i < Signals.size(); ++i) sigaction(Signals[i], &_previous[i], nullptr);
}

bool QuitSignals::HasArrived() const {
    return hasArrived;
}
