// Motion that is laid out beforehand as values at points in time.
#pragma once

#include <functional>
#include <vector>

#include "engine/tween/Ease.h"

struct Keyframe {
    float Seconds = 0;
    float Value = 0;
    /// How the value gets here from the keyframe before.
    Ease Curve = Ease::Linear;
};

/// One number over time, and what it drives. There is at least one keyframe, and they are in order of time.
struct AnimationTrack {
    std::function<void(float)> Apply;
    std::vector<Keyframe> Keyframes;

    /// Holds the first value before the first keyframe, and the last one after the last.
    float ValueAt(float seconds) const;
};

struct AnimationClip {
    std::vector<AnimationTrack> Tracks;
    bool Loops = false;

    /// The time of the last keyframe.
    float Length() const;
};
