/*
 * Records what the engine plays and checks the two sound players against it, together with their
 * switches. The handler is added whenever the engine starts, and the tests then read clips and
 * volumes from the shared list.
 */
#include "core/storage/DataCache.h"
#include "engine/audio/Audio.h"
#include "engine/resources/Resources.h"
#include "framework/bus/messages/SharedMessages.h"
#include "support/ServiceTest.h"
#include "table/sounds/GameSounds.h"
#include "table/sounds/SoundSettings.h"
#include "table/sounds/Sounds.h"

namespace EuchreGame {
namespace {

class SoundsTest : public ServiceTest {
protected:
    void OnEngineStarted() override {
        ServiceTest::OnEngineStarted();
        Audio::OnPlayed().Add([this](const PlayedSound& sound) { Played.push_back(sound); });
    }

    std::vector<PlayedSound> Played;
};

TEST_F(SoundsTest, EveryClipIsShippedAndTheSwitchMutesThemAndTellsTheApp) {
    const auto& states = Record<TessoraCore::Mediator::SoundStateChanged>();
    SceneObject& speaker = SceneObject::Create("Sounds");
    auto& sounds = speaker.Add<Sounds>(speaker.Add<AudioSource>(), Sounds::Clips::Load());
    const auto plays = {&Sounds::PlayCardMove,   &Sounds::PlayTrickToPlayer, &Sounds::PlayBid,
                        &Sounds::PlayButton,     &Sounds::PlayEndRound,      &Sounds::PlayVictoryGame,
                        &Sounds::PlayDefeatGame, &Sounds::PlayBrokenSpades};
    for (const auto play : plays) (sounds.*play)();
    ASSERT_EQ(Played.size(), plays.size());
    EXPECT_GT(Played.back().Volume, 0);
    // A clip is named without folder or ending, so a misspelt name would show up here as a missing
    // file.
    for (const PlayedSound& sound : Played) EXPECT_TRUE(Resources::Exists("sounds/" + sound.Clip + ".wav"));

    sounds.SetSound(false);
    sounds.PlayBid();
    // With the switch off the clip is still played and recorded, but at volume 0.
    EXPECT_EQ(Played.back().Volume, 0);
    ASSERT_EQ(states.size(), 1U);
    EXPECT_FALSE(states[0].IsOn);
}

TEST_F(SoundsTest, GameSoundsSpillToTheExtraSpeakerAndObeyTheirStoredSwitch) {
    SceneObject& object = SceneObject::Create("GameSounds");
    object.Add<AudioSource>();
    auto& sounds = object.Add<GameSounds>();
    sounds.m_ExtraSpeaker = object.AddChild("Extra").Add<AudioSource>();
    RunFrames();

    sounds.PlaySound("bid");
    EXPECT_FALSE(sounds.m_ExtraSpeaker->IsPlaying());
    // The first clip still occupies the main speaker, so this one goes to the extra speaker.
    sounds.PlaySound("button");
    EXPECT_TRUE(sounds.m_ExtraSpeaker->IsPlaying());

    SoundSettings::Instance().ToggleSound();
    sounds.PlaySound("bid");
    // Here a muted sound is not played at all: the list stays at the two clips from before the
    // switch.
    EXPECT_EQ(Played.size(), 2U);
    EXPECT_EQ(DataCache::LoadString("Sound"), R"({"SoundOn":false})");
}

}  // namespace
}  // namespace EuchreGame
