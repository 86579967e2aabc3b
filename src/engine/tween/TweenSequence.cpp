/*
 * Plays steps in order without chaining them: each tween's delay is extended by the length of all
 * before it.
 */
#include "engine/tween/TweenSequence.h"

#include <utility>

#include "engine/tween/TweenRunner.h"

TweenSequence& TweenSequence::Append(const Tween& tween) {
    _steps.push_back(tween.Change([this](TweenState& step) {
        // With `_length` at 2, a step of 1 second and delay 0.5 starts at 2.5 and leaves `_length`
        // at 3.5.
        step.Delay += _length;
        _length = step.Delay + step.Seconds;
    }));
    return *this;
}

TweenSequence& TweenSequence::AppendDelay(float seconds) {
    _length += seconds;
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(Handler<> callback) {
    return Append(Tween::Timer(*_owner, 0).OnComplete(std::move(callback)));
}

void TweenSequence::Cancel() const {
    for (const Tween& step : _steps) step.Cancel();
}
