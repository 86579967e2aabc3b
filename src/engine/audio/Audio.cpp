/*
 * Forwards everything to the current Mixer, which holds the volume, the pause and the event, so
 * there is no second state to keep in step.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"

float Audio::ListenerVolume() {
    return Mixer::Current().Volume();
}

void Audio::SetListenerVolume(float volume) {
    Mixer::Current().SetVolume(volume);
}

bool Audio::IsListenerPaused() {
    return Mixer::Current().IsPaused();
}

void Audio::SetListenerPaused(bool isPaused) {
    Mixer::Current().SetPaused(isPaused);
}

void Audio::Reset() {
    Mixer::Current().Reset();
}

Event<const PlayedSound&>& Audio::OnPlayed() {
    return Mixer::Current().OnPlayed;
}
