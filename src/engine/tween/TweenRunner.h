// Holds the running tweens and steps them. The app reaches it through `Tween`.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "base/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

struct TweenState {
    enum class Repeat { Never, Loop, PingPong };
    /// Puts the object at an eased fraction of the way to the end value.
    using Step = std::function<void(const TweenValue& end, float fraction)>;

    bool IsRunning() const { return !IsOver && Owner; }

    Handle<SceneObject> Owner;
    TweenValue End;
    float Seconds = 0;
    /// Reads the start value.
    std::function<Step()> Begin;

    Ease Curve = Ease::Linear;
    float Delay = 0;
    bool IsUnscaled = false;
    Repeat Repeats = Repeat::Never;
    Handler<> OnStart;
    Handler<> OnComplete;

    double Elapsed = 0;
    Step Apply;  ///< Empty until the delay has ended.
    bool IsOver = false;
};

class TweenRunner {
public:
    static TweenRunner& Current();

    std::weak_ptr<TweenState> Add(TweenState tween);
    std::span<const std::shared_ptr<TweenState>> All() const { return _tweens; }

    /// A tween that a callback makes takes its first step in the next frame.
    void RunFrame();
    void Clear();

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};
