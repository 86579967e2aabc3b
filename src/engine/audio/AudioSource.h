// Plays sound effects.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// A clip's name stands for the asset sounds/NAME.wav; one that cannot be read is logged and skipped. Clips play
/// whatever the time scale, and stop when the source is disabled or destroyed.
class AudioSource : public Component {
public:
    /// On top of whatever is playing.
    void PlayOneShot(std::string_view clip);
    /// In place of whatever this source is playing.
    void Play(std::string_view clip);
    void Stop();
    bool IsPlaying() const;

    /// These also reach the clips that are playing.
    bool IsMuted() const { return _isMuted; }
    void SetMuted(bool isMuted);
    float Volume() const { return _volume; }
    void SetVolume(float volume);

private:
    void OnDisable() override { Stop(); }

    bool _isMuted = false;
    float _volume = 1;
};
