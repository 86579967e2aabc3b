/*
 * Works out a track's value between its keyframes and the length of a whole clip.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "base/Maths.h"

float AnimationTrack::ValueAt(float seconds) const {
    // Finds the first keyframe later than the given time, so of two keyframes at the same time the
    // second one counts.
    const auto next = std::ranges::upper_bound(Keyframes, seconds, {}, &Keyframe::Seconds);
    // For a track without keyframes, at(0) throws std::out_of_range.
    if (next == Keyframes.begin()) return Keyframes.at(0).Value;
    const Keyframe& last = *std::prev(next);
    if (next == Keyframes.end()) return last.Value;
    const float progress = InverseLerp(last.Seconds, next->Seconds, seconds);
    return LerpUnclamped(last.Value, next->Value, Eased(next->Curve, progress));
}

float AnimationClip::Length() const {
    float length = 0;
    for (const AnimationTrack& track : Tracks) {
        for (const Keyframe& keyframe : track.Keyframes) length = std::max(length, keyframe.Seconds);
    }
    return length;
}
