// The machine's loudspeaker.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "base/time/TimeSpan.h"
#include "engine/tasks/Worker.h"

struct Mix_Chunk;

/// Opening a device can take many frames, so that and all else happens on a thread of its own. Even in silence an open
/// device is fed and its driver polls, so both are closed again after a quiet spell. Where there is no device, every
/// call does nothing.
class SoundDevice {
public:
    static constexpr int ChannelCount = 16;

    /// Nothing for a file that is not a readable WAV file. Needs no device.
    static std::optional<TimeSpan> LengthOf(const std::filesystem::path& file);

    SoundDevice() = default;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    void Play(int channel, std::filesystem::path file, float volume, bool isPaused);
    void Stop(int channel);
    void SetVolume(int channel, float volume);
    void SetPaused(bool isPaused);

private:
    enum class State { Closed, Open, Absent };

    void PostIfOpen(std::function<void()> job);
    bool Open();
    void CloseOnceQuiet();
    void Close();

    // These belong to the worker's thread.
    State _state = State::Closed;
    std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> _chunks;
    TimeSpan _lastStart;
    Worker _worker;
};
