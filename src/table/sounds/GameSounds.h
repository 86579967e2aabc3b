// A sound player with two speakers and a switch of its own, for a scene that wants no more than two clips at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "core/utilities/SceneSingleton.h"
#include "engine/audio/AudioSource.h"

namespace EuchreGame {

/// Its object carries the first speaker.
class GameSounds : public SceneSingleton<GameSounds> {
public:
    Handle<AudioSource> m_ExtraSpeaker;
    std::string BIG_GIN;
    std::string GIN;
    std::string KNOCK;
    std::string PASS;
    std::string UNDERCUT;
    std::string BUTTONS;
    std::vector<std::string> CARDS;

    void PlayBigGin() { PlaySound(BIG_GIN); }
    void PlayGin() { PlaySound(GIN); }
    void PlayKnock() { PlaySound(KNOCK); }
    void PlayUndercut() { PlaySound(UNDERCUT); }
    void PlayLayoff() { PlaySound(BUTTONS); }
    void PlayButtons() { PlaySound(BUTTONS); }
    void PlayPass() { PlaySound(PASS); }
    void PlayCardMove() { PlaySound(CARDS.at(_random.Range(0, static_cast<int>(CARDS.size())))); }

    /// With both speakers busy, it takes the place of what the extra one is playing.
    void PlaySound(std::string_view audioClip);

private:
    void OnStart() override { m_Speaker = Object().Get<AudioSource>(); }

    Handle<AudioSource> m_Speaker;
    Random _random;
};

}  // namespace EuchreGame
