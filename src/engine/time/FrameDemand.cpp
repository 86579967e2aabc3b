/*
 * Keeps the shortest wait asked for, in real seconds, until it is taken.
 */
#include "engine/time/FrameDemand.h"

#include <algorithm>
#include <utility>

#include "base/Global.h"
#include "engine/time/Time.h"

namespace {

struct Demand {
    std::optional<double> Seconds;
};

}  // namespace

void FrameDemand::Now() {
    Within(0);
}

void FrameDemand::Within(double realSeconds) {
    std::optional<double>& soonest = Global<Demand>::Get().Seconds;
    // A later, longer wait changes nothing: 0.5 after 0.2 leaves 0.2. Negative waits become 0.
    soonest = std::max(0.0, std::min(realSeconds, soonest.value_or(realSeconds)));
}

void FrameDemand::WithinGameTime(double seconds) {
    // At scale 0.5, 2 game seconds are 4 real ones.
    if (Time::Scale() > 0) Within(seconds / Time::Scale());
}

std::optional<double> FrameDemand::TakeSeconds() {
    return std::exchange(Global<Demand>::Get().Seconds, std::nullopt);
}
