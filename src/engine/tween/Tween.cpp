/*
 * Edits, cancels and queries tweens that the runner holds, reaching a single one through a weak
 * reference. The setters hand a small edit to `Change`, which applies it only while the tween runs
 * and returns the same reference, so that calls chain.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <stdexcept>

#include "engine/tween/TweenRunner.h"

void Tween::CancelAll(const SceneObject& object) {
    // Only marks the tweens and leaves the list as it is. The `|=` keeps the mark on tweens of
    // other objects that are already over.
    for (const auto& tween : TweenRunner::Current().All()) tween->IsOver |= tween->Owner.Get() == &object;
}

void Tween::CancelAll() {
    TweenRunner::Current().Clear();
}

bool Tween::IsAnyRunning(const SceneObject& object) {
    return std::ranges::any_of(TweenRunner::Current().All(), [&object](const auto& tween) {
        return tween->IsRunning() && tween->Owner.Get() == &object;
    });
}

Tween Tween::SetEase(Ease ease) const {
    return Change([ease](TweenState& tween) { tween.Curve = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Change([seconds](TweenState& tween) { tween.Delay = std::max(0.0f, seconds); });
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
    return Change([isUnscaled](TweenState& tween) { tween.IsUnscaled = isUnscaled; });
}

Tween Tween::Loop() const {
    return Change([](TweenState& tween) { tween.Repeats = TweenState::Repeat::Loop; });
}

Tween Tween::PingPong() const {
    return Change([](TweenState& tween) { tween.Repeats = TweenState::Repeat::PingPong; });
}

Tween Tween::OnStart(Handler<> callback) const {
    // Capturing by reference is enough, because `Change` runs the edit before it returns.
    return Change([&callback](TweenState& tween) { tween.OnStart = std::move(callback); });
}

Tween Tween::OnComplete(Handler<> callback) const {
    return Change([&callback](TweenState& tween) { tween.OnComplete = std::move(callback); });
}

void Tween::Retarget(TweenValue end) const {
    Change([&end](TweenState& tween) {
        // The step reads the end value by its type, so a mismatch is refused here instead of
        // failing in a later frame.
        if (end.index() != tween.End.index()) throw std::invalid_argument("The tween's end value has another type.");
        tween.End = end;
    });
}

void Tween::Cancel() const {
    Change([](TweenState& tween) { tween.IsOver = true; });
}

bool Tween::IsRunning() const {
    const auto tween = _state.lock();
    return tween && tween->IsRunning();
}

Tween Tween::Change(const std::function<void(TweenState&)>& edit) const {
    // For a tween that is over the edit is dropped, and with it any callback it carried.
    if (IsRunning()) edit(*_state.lock());
    return *this;
}
