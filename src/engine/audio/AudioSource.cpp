/*
 * Leaves the playing to the shared Mixer, which knows clips by their source, and keeps only its
 * own volume and mute flag.
 */
#include "engine/audio/AudioSource.h"

#include "base/Maths.h"
#include "engine/audio/Mixer.h"

void AudioSource::PlayOneShot(std::string_view clip) {
    Mixer::Current().Play(*this, std::string(clip));
}

void AudioSource::Play(std::string_view clip) {
    Stop();
    PlayOneShot(clip);
}

void AudioSource::Stop() {
    Mixer::Current().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return Mixer::Current().IsPlaying(*this);
}

void AudioSource::SetMuted(bool isMuted) {
    _isMuted = isMuted;
    Mixer::Current().RefreshVolumes();
}

void AudioSource::SetVolume(float volume) {
    // Stored before the refresh, because the mixer reads it back from the source.
    _volume = Clamp01(volume);
    Mixer::Current().RefreshVolumes();
}
