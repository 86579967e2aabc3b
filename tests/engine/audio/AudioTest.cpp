/*
 * Checks volumes, pausing, replacing and the handling of missing clips or devices. Most tests run
 * on simulated time and read the list of played sounds, which records each clip with its final
 * volume. Tests that need another SDL driver set the environment first and then restart, because
 * the driver is chosen when sound starts up.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include <sys/stat.h>

#include "base/Files.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

class AudioTest : public EngineTest {
protected:
    void OnEngineStarted() override {
        Source = SceneObject::Create("Sounds").Add<AudioSource>();
        Audio::OnPlayed().Add([this](const PlayedSound& sound) { Played.push_back(sound); });
    }

    // Measured from the file itself, so the timings below follow the clip if it is replaced.
    static double Seconds(const std::string& clip) {
        return SoundDevice::LengthOf(Resources::PathOf("sounds/" + clip + ".wav")).value().TotalSeconds();
    }

    void RestartWithDriver(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        Options.SteppedFrom.reset();
        Restart();
    }

    Handle<AudioSource> Source;
    std::vector<PlayedSound> Played;
};

TEST_F(AudioTest, VolumesMultiplyAndAMissingClipIsLoggedOnce) {
    Source->SetVolume(0.5f);
    Audio::SetListenerVolume(0.5f);
    Source->PlayOneShot("bid");
    Source->SetMuted(true);
    for (const char* clip : {"missing", "button", "missing"}) Source->PlayOneShot(clip);

    // 0.5 * 0.5 gives 0.25. A muted clip is still reported, at volume 0, while the missing one is
    // not reported at all and logs one error for its two calls.
    EXPECT_THAT(Played, ElementsAre(FieldsAre("bid", 0.25f), FieldsAre("button", 0.0f)));
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("missing")));
}

TEST_F(AudioTest, APipeInPlaceOfASoundIsRefusedRatherThanWaitedOn) {
    const TemporaryFolder folder;
    const std::filesystem::path pipe = folder.Path() / "bid.wav";
    // Opening a pipe that has no writer would block, so the kind of file has to be checked before
    // it is read.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(SoundDevice::LengthOf(pipe), std::nullopt);
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre(HasSubstr("not a regular file")));
}

TEST_F(AudioTest, OneShotsOverlapAndWaitOutAPause) {
    Source->PlayOneShot("victory-game");
    // Twice as many clips as there are channels; the long clip must survive this.
    for (int i = 0; i < 2 * SoundDevice::ChannelCount; ++i) Source->PlayOneShot("button");
    Audio::SetListenerPaused(true);
    // Paused time must not count: after it the long clip still has its full length to play.
    RunFor(10);
    Audio::SetListenerPaused(false);

    RunFor(Seconds("victory-game") - 0.05);
    EXPECT_TRUE(Source->IsPlaying());
    RunFor(0.1);
    EXPECT_FALSE(Source->IsPlaying());
}

TEST_F(AudioTest, PlayReplacesAndResetStopsEverything) {
    Source->PlayOneShot("victory-game");
    Source->Play("button");
    RunFor(Seconds("button") + 0.05);
    EXPECT_FALSE(Source->IsPlaying());

    Source->PlayOneShot("victory-game");
    Audio::SetListenerVolume(0.5f);
    Audio::Reset();
    EXPECT_FALSE(Source->IsPlaying());
    EXPECT_EQ(Audio::ListenerVolume(), 1);
}

TEST_F(AudioTest, NoSoundDeviceIsNoError) {
    // SDL knows no driver of this name, so opening the device fails. Clips are still reported as
    // played, and quitting must work too.
    RestartWithDriver("none-at-all");
    Source->PlayOneShot("bid");
    Source->SetMuted(true);
    Quit();
    EXPECT_THAT(Played, testing::SizeIs(1));
    EXPECT_THAT(Logged(LogLevel::Error), testing::IsEmpty());
}

TEST_F(AudioTest, AClipReachesTheDevice) {
    const auto recording = Folder.Path() / "speaker.raw";
    // SDL's disk driver writes the samples to this file instead of a speaker.
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    RestartWithDriver("disk");
    Source->PlayOneShot("victory-game");

    const auto isHeard = [&] {
        // Silence is written as zero bytes, so any other byte is sound. A file that is not there
        // yet counts as silence.
        return TryReadFile(recording).value_or("").find_first_not_of('\0') != std::string::npos;
    };
    // The samples arrive in real time, hence a real clock; the limit keeps a silent device from
    // looping for ever.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!isHeard() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
    EXPECT_TRUE(isHeard());
}

}  // namespace
