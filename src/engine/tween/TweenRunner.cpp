/*
 * Steps the running tweens once a frame: adds the frame's time, waits out the delay, reads the
 * start value, then applies the eased progress until the tween is over. A frame ends by dropping
 * finished tweens and asking for the frames that the rest need. The list owns the tweens; a caller
 * of Add gets a weak pointer.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Global.h"
#include "engine/app/UncaughtErrors.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/Time.h"

using UncaughtErrors::Guard;

namespace {

float Progress(const TweenState& tween) {
    const double played = std::max(0.0, tween.Elapsed - tween.Delay);
    if (tween.Seconds <= 0) return 1;
    const double laps = played / tween.Seconds;
    switch (tween.Repeats) {
        case TweenState::Repeat::Never: break;
        case TweenState::Repeat::Loop: return static_cast<float>(std::fmod(laps, 1));
        // Runs up and back over two laps: at 1.5 laps the remainder is -0.5, so the progress is
        // 0.5 on the way back.
        case TweenState::Repeat::PingPong: return static_cast<float>(std::abs(std::remainder(laps, 2)));
    }
    return played + Time::Slack >= tween.Seconds ? 1 : static_cast<float>(laps);
}

void Advance(TweenState& tween) {
    const float delta = tween.IsUnscaled ? Time::UnscaledDelta() : Time::Delta();
    if (delta == 0 && tween.Seconds > 0) return;  // a held tween must not undo what others set meanwhile
    tween.Elapsed += delta;
    if (tween.Elapsed + Time::Slack < tween.Delay) return;

    if (!tween.Apply) {
        Guard(tween.OnStart);
        // OnStart may have ended the tween or removed its owner, and then the start value must not
        // be read.
        if (!tween.IsRunning()) return;
        tween.Apply = tween.Begin();
    }
    const float progress = Progress(tween);
    tween.Apply(tween.End, Eased(tween.Curve, progress));

    if (progress < 1 || tween.Repeats != TweenState::Repeat::Never) return;
    // Marked over before OnComplete runs; if Apply has already ended the tween, OnComplete is
    // skipped.
    if (!std::exchange(tween.IsOver, true)) tween.OnComplete();
}

/// One that never ends needs frames only while it changes the picture, and so keeps the app awake by itself.
void DemandFrames(const TweenState& tween) {
    if (tween.Apply && tween.Repeats != TweenState::Repeat::Never) return;
    (tween.IsUnscaled ? FrameDemand::Within : FrameDemand::WithinGameTime)(tween.Delay - tween.Elapsed);
}

}  // namespace

TweenRunner& TweenRunner::Current() {
    return Global<TweenRunner>::Get();
}

std::weak_ptr<TweenState> TweenRunner::Add(TweenState tween) {
    FrameDemand::Now();
    return _tweens.emplace_back(std::make_shared<TweenState>(std::move(tween)));
}

void TweenRunner::RunFrame() {
    // Callbacks may add tweens or clear the list, so the loop walks a copy whose shared pointers
    // keep each state alive.
    const auto present = _tweens;
    for (const auto& tween : present) {
        if (tween->IsRunning() && !Guard([&] { Advance(*tween); })) tween->IsOver = true;
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsRunning(); });
    for (const auto& tween : _tweens) DemandFrames(*tween);
}

void TweenRunner::Clear() {
    for (const auto& tween : std::exchange(_tweens, {})) tween->IsOver = true;
}
