/*
 * Stores the two lengths and holds both to a common minimum.
 */
#include "engine/time/TimeSteps.h"

#include <algorithm>

#include "base/Global.h"

namespace {

// Keeps both lengths above zero whatever a caller passes: `SetFixed(0)` stores 0.0001, so a step
// always covers some time.
constexpr double ShortestStep = 1e-4;

struct Steps {
    double Fixed = 0.02;
    double LongestFrame = 1.0 / 3;
};

}  // namespace

double TimeSteps::Fixed() {
    return Global<Steps>::Get().Fixed;
}

void TimeSteps::SetFixed(double seconds) {
    Global<Steps>::Get().Fixed = std::max(ShortestStep, seconds);
}

double TimeSteps::LongestFrame() {
    return Global<Steps>::Get().LongestFrame;
}

void TimeSteps::SetLongestFrame(double seconds) {
    Global<Steps>::Get().LongestFrame = std::max(ShortestStep, seconds);
}
