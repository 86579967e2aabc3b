// Tweens, pauses and callbacks, one after another.
#pragma once

#include <vector>

#include "base/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

/// Build it within one frame; it then plays on game time whether or not it is kept. Each step has its own place in
/// time, so cancelling one does not move the others. A callback dies with `owner`, and a tween with its own object.
class TweenSequence {
public:
    explicit TweenSequence(SceneObject& owner) : _owner(owner) {}

    /// The tween's own delay comes on top.
    TweenSequence& Append(const Tween& tween);
    TweenSequence& AppendDelay(float seconds);
    TweenSequence& AppendCallback(Handler<> callback);

    void Cancel() const;

private:
    Handle<SceneObject> _owner;
    std::vector<Tween> _steps;
    float _length = 0;
};
