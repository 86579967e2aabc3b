/*
 * Plays sounds through SDL_mixer from one worker thread, to which every public call but `LengthOf`
 * posts a job. `Play` opens the device on demand and keeps decoded files in `_chunks`; the other
 * calls act only while it is open. Opening also starts a repeating check that closes the device
 * after a quiet spell, and the next `Play` opens it again.
 */
#include "engine/audio/SoundDevice.h"

#include <cmath>
#include <string>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/graphics/Sdl.h"
#include "engine/time/Clock.h"

namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024;
constexpr std::chrono::seconds QuietSpell{5};
constexpr int AllChannels = -1;

// `MIX_MAX_VOLUME` is 128, so 0.5 gives 64.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA prints a dozen lines on a machine without a sound card.
void HushAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreAlsaError));
    // Looked up at run time, so the program needs no link to ALSA; without the symbol nothing is
    // changed.
    const auto setHandler = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(IgnoreAlsaError);
}

bool StartDriver() {
    HushAlsa();
    const auto lock = LockSubsystems();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return true;
    Log::Info("There is no sound: {}", SDL_GetError());
    return false;
}

void StopDriver() {
    const auto lock = LockSubsystems();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool OpenDevice() {
    if (!StartDriver()) return false;
    if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, BufferFrames) == 0) return true;
    Log::Info("The sound device cannot be opened: {}", Mix_GetError());
    // Undoes `StartDriver`, so that a failed opening leaves no driver running.
    StopDriver();
    return false;
}

/// Through the checks of every read, so that a pipe in a sound's place stalls nobody. Null when it cannot be read.
SDL_RWops* StreamOf(const std::string& bytes) {
    // The stream borrows `bytes`, which must outlive it.
    return bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

std::optional<TimeSpan> SoundDevice::LengthOf(const std::filesystem::path& file) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 byteCount = 0;
    const std::string bytes = TryReadFile(file, MaxFileBytes, Links::Follow).value_or("");  // an asset
    SDL_RWops* stream = StreamOf(bytes);
    // The 1 makes SDL free the stream, even when loading fails.
    if (!stream || !SDL_LoadWAV_RW(stream, 1, &format, &samples, &byteCount)) return std::nullopt;
    SDL_FreeWAV(samples);
    // 44100 Hz, 2 channels and 16 bits make 176400 bytes a second, so 352800 bytes last 2 seconds.
    const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return TimeSpan::FromSeconds(static_cast<double>(byteCount) / bytesPerSecond);
}

SoundDevice::~SoundDevice() {
    // Comes first, because `_state` and `_chunks` belong to the worker's thread.
    _worker.Stop();
    if (_state == State::Open) Close();
}

void SoundDevice::Play(int channel, std::filesystem::path file, float volume, bool isPaused) {
    _worker.Post([=, this, file = std::move(file)] {
        if (!Open()) return;
        auto& chunk = _chunks[file];
        // A file that failed to load leaves an empty entry, so the next `Play` tries it again.
        if (!chunk) {
            const std::string bytes = TryReadFile(file, MaxFileBytes, Links::Follow).value_or("");  // an asset
            if (SDL_RWops* stream = StreamOf(bytes)) chunk.reset(Mix_LoadWAV_RW(stream, 1), Mix_FreeChunk);
        }
        Mix_Volume(channel, MixVolume(volume));
        Mix_PlayChannel(channel, chunk.get(), 0);
        // Must follow the start, which clears a channel's pause.
        if (isPaused) Mix_Pause(channel);
        _lastStart = Clock::Monotonic();
    });
}

void SoundDevice::Stop(int channel) {
    PostIfOpen([channel] { Mix_HaltChannel(channel); });
}

void SoundDevice::SetVolume(int channel, float volume) {
    PostIfOpen([channel, volume] { Mix_Volume(channel, MixVolume(volume)); });
}

void SoundDevice::SetPaused(bool isPaused) {
    PostIfOpen([isPaused] { isPaused ? Mix_Pause(AllChannels) : Mix_Resume(AllChannels); });
}

// Checks the state when the job runs, not when it is posted, so a `SetVolume` straight after the
// first `Play` still counts.
void SoundDevice::PostIfOpen(std::function<void()> job) {
    _worker.Post([this, job = std::move(job)] {
        if (_state == State::Open) job();
    });
}

bool SoundDevice::Open() {
    // `Absent` is final: a device that failed to open is not tried again.
    if (_state != State::Closed) return _state == State::Open;
    _state = OpenDevice() ? State::Open : State::Absent;
    SDL_TLSCleanup();  // SDL frees a thread's error text only for the threads that it started itself
    if (_state == State::Absent) return false;
    Mix_AllocateChannels(ChannelCount);
    CloseOnceQuiet();
    return true;
}

void SoundDevice::CloseOnceQuiet() {
    _worker.PostAfter(QuietSpell, [this] {
        // SDL_mixer counts paused channels as playing too, so equal counts mean that nothing
        // sounds.
        const bool isSilent = Mix_Playing(AllChannels) == Mix_Paused(AllChannels);
        const bool isQuiet = isSilent && Clock::Monotonic() - _lastStart >= TimeSpan(QuietSpell);
        // With a start at second 1, the check at second 5 finds only 4 quiet seconds and posts
        // another for second 10.
        isQuiet ? Close() : CloseOnceQuiet();
    });
}

void SoundDevice::Close() {
    // Chunks must be freed while the mixer is still open.
    _chunks.clear();
    Mix_CloseAudio();
    StopDriver();
    _state = State::Closed;
}
