/*
 * Holds one set of frame values that `BeginFrame` moves on and the getters only read, so all code
 * within a frame sees the same time.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "base/Global.h"

namespace {

struct FrameTime {
    double Now = 0;
    double Delta = 0;
    double UnscaledNow = 0;
    double UnscaledDelta = 0;
    float Scale = 1;
    int FrameCount = 0;
};

FrameTime& State() {
    return Global<FrameTime>::Get();
}

}  // namespace

double Time::Now() {
    return State().Now;
}

float Time::Delta() {
    return static_cast<float>(State().Delta);
}

double Time::UnscaledNow() {
    return State().UnscaledNow;
}

float Time::UnscaledDelta() {
    return static_cast<float>(State().UnscaledDelta);
}

float Time::Scale() {
    return State().Scale;
}

void Time::SetScale(float scale) {
    State().Scale = std::max(0.0f, scale);
}

int Time::FrameCount() {
    return State().FrameCount;
}

void Time::BeginFrame(double unscaledDelta) {
    FrameTime& time = State();
    time.UnscaledDelta = unscaledDelta;
    // The scale is applied only here: a frame of 0.02 s at scale 0.5 adds 0.01 to game time and
    // the full 0.02 to unscaled time.
    time.Delta = unscaledDelta * time.Scale;
    time.UnscaledNow += time.UnscaledDelta;
    time.Now += time.Delta;
    ++time.FrameCount;
}
