// Knows which clips are playing, heard or not. The app reaches it through `Audio` and `AudioSource`.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "base/time/TimeSpan.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"

class Mixer {
public:
    static Mixer& Current();

    /// With every channel busy, the clip nearest to its end gives way.
    void Play(const AudioSource& source, const std::string& clip);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    void RefreshVolumes();
    bool IsPaused() const { return _pausedAt.has_value(); }
    void SetPaused(bool isPaused);
    void Reset();

    Event<const PlayedSound&> OnPlayed;

private:
    struct Voice {
        Handle<const AudioSource> Source;
        TimeSpan EndsAt;
    };

    TimeSpan Now() const;
    float VolumeOf(const AudioSource& source) const;
    std::optional<TimeSpan> LengthOf(const std::string& clip);

    std::array<Voice, SoundDevice::ChannelCount> _voices;  // by channel
    std::map<std::string, std::optional<TimeSpan>> _lengths;
    float _volume = 1;
    std::optional<TimeSpan> _pausedAt;
    std::optional<SoundDevice> _device;  // none until there is something to hear
};
