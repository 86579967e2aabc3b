/*
 * Plays one named clip at a time, moving its clock each frame and handing every track's value to
 * its Apply function.
 */
#include "engine/animation/Animator.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/time/Time.h"

Animator& Animator::AddClip(std::string name, AnimationClip clip) {
    _clips.insert_or_assign(std::move(name), std::move(clip));
    return *this;
}

void Animator::Play(std::string_view name) {
    const auto found = _clips.find(name);
    if (found == _clips.end()) throw std::invalid_argument(fmt::format("There is no animation clip \"{}\".", name));
    _playing = &*found;
    _seconds = 0;
    // Shows the start at once, without waiting for the next frame.
    Show(found->second);
}

void Animator::OnFrame() {
    if (!_playing) return;
    const auto& [name, clip] = *_playing;
    const float length = clip.Length();
    _seconds += IsUnscaled ? Time::UnscaledDelta() : Time::Delta();

    const bool isAtEnd = _seconds + Time::Slack >= length;
    // A looping clip of length 0 counts as over, since fmod by 0 gives NaN. At length 2, a time of
    // 2.1 wraps to 0.1 in a loop and otherwise stops at 2.
    const bool isOver = isAtEnd && !(clip.Loops && length > 0);
    _seconds = isOver ? length : std::fmod(_seconds, length);
    // Stops before the event, so a handler can play another clip without having it stopped here.
    if (isOver) Stop();
    Show(clip);
    if (isOver) OnFinished.Raise(name);
}

void Animator::Show(const AnimationClip& clip) const {
    for (const AnimationTrack& track : clip.Tracks) track.Apply(track.ValueAt(_seconds));
}
