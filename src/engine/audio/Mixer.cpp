/*
 * Tracks playing clips by end time, one voice for each device channel, so that the bookkeeping
 * also works with nothing to hear. Play fills a voice and uses the device only for audible sound
 * on a real clock. Volumes are worked out from source and listener when needed, and a pause
 * freezes the mixer's own time.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <filesystem>

#include "base/Global.h"
#include "base/Log.h"
#include "base/Maths.h"
#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"

namespace {

std::filesystem::path FileOf(const std::string& clip) {
    return Resources::PathOf("sounds/" + clip + ".wav");
}

}  // namespace

Mixer& Mixer::Current() {
    return Global<Mixer>::Get();
}

void Mixer::Play(const AudioSource& source, const std::string& clip) {
    const auto length = LengthOf(clip);
    // A clip that cannot be read takes no channel and raises no event.
    if (!length) return;

    // A finished clip ends earlier than any still playing, so its channel is reused before a
    // running clip is cut off.
    const auto voice = std::ranges::min_element(_voices, {}, &Voice::EndsAt);
    const auto channel = static_cast<int>(voice - _voices.begin());
    *voice = {.Source = source, .EndsAt = Now() + *length};

    const float volume = VolumeOf(source);
    if (volume > 0 && !Clock::IsStepped()) {
        if (!_device) _device.emplace();
        _device->Play(channel, FileOf(clip), volume, IsPaused());
    } else if (_device) {
        // The channel may still be sounding the clip that just gave way.
        _device->Stop(channel);
    }
    OnPlayed.Raise({.Clip = clip, .Volume = volume});
}

void Mixer::Stop(const AudioSource& source) {
    for (int channel = 0; channel < SoundDevice::ChannelCount; ++channel) {
        if (_voices[channel].Source != &source) continue;
        _voices[channel] = {};
        if (_device) _device->Stop(channel);
    }
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(_voices,
                               [&](const Voice& voice) { return voice.Source == &source && voice.EndsAt > Now(); });
}

void Mixer::SetVolume(float volume) {
    _volume = Clamp01(volume);
    RefreshVolumes();
}

void Mixer::RefreshVolumes() {
    if (!_device) return;
    for (int channel = 0; channel < SoundDevice::ChannelCount; ++channel) {
        // The handle gives null once its source is gone, and such a channel is skipped.
        if (const AudioSource* source = _voices[channel].Source.Get()) _device->SetVolume(channel, VolumeOf(*source));
    }
}

void Mixer::SetPaused(bool isPaused) {
    // Pausing twice would move the start of the pause, and resuming without one would read an
    // empty optional.
    if (isPaused == IsPaused()) return;
    if (isPaused) {
        _pausedAt = Clock::Monotonic();
    } else {
        // Shifts each end by the length of the pause: paused at 10 s with an end at 12 s and
        // resumed at 15 s, a clip ends at 17 s, with its 2 s still to go.
        for (Voice& voice : _voices) voice.EndsAt = voice.EndsAt + (Clock::Monotonic() - *_pausedAt);
        _pausedAt.reset();
    }
    if (_device) _device->SetPaused(isPaused);
}

void Mixer::Reset() {
    // Handlers of OnPlayed and the known clip lengths survive a reset.
    _voices = {};
    _volume = 1;
    _pausedAt.reset();
    _device.reset();
}

TimeSpan Mixer::Now() const {
    return _pausedAt.value_or(Clock::Monotonic());
}

float Mixer::VolumeOf(const AudioSource& source) const {
    return source.IsMuted() ? 0 : source.Volume() * _volume;
}

// Remembers failures too: an unreadable clip leaves an empty entry, so it is logged once and its
// file is not tried again.
std::optional<TimeSpan> Mixer::LengthOf(const std::string& clip) {
    const auto [entry, isNew] = _lengths.try_emplace(clip);
    if (isNew) {
        entry->second = SoundDevice::LengthOf(FileOf(clip));
        if (!entry->second) Log::Error("The sound \"{}\" cannot be read.", clip);
    }
    return entry->second;
}
