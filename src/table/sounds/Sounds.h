// The game's sound effects and their one switch.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Describe.h"
#include "base/Random.h"
#include "core/utilities/SceneSingleton.h"
#include "engine/audio/AudioSource.h"

namespace EuchreGame {

/// Clips overlap. The stored choice between on and off belongs to the game's preferences.
class Sounds : public SceneSingleton<Sounds> {
public:
    struct Clips {
        /// Reads the shipped choice of clips.
        static Clips Load();

        std::string Bid;
        std::string BrokenSpades;
        std::string Button;
        std::string DefeatGame;
        std::string EndRound;
        std::string TrickToPlayer;
        std::string VictoryGame;
        std::vector<std::string> CardMoves;
    };

    Sounds(AudioSource& source, Clips clips) : _source(source), _clips(std::move(clips)) {}

    /// Also reaches the clips that are playing, and tells the rest of the app.
    void SetSound(bool value);

    void Play(std::string_view clip) { _source->PlayOneShot(clip); }
    /// One of several, at random.
    void PlayCardMove();
    void PlayTrickToPlayer() { Play(_clips.TrickToPlayer); }
    void PlayBid() { Play(_clips.Bid); }
    void PlayButton() { Play(_clips.Button); }
    void PlayEndRound() { Play(_clips.EndRound); }
    void PlayVictoryGame() { Play(_clips.VictoryGame); }
    void PlayDefeatGame() { Play(_clips.DefeatGame); }
    void PlayBrokenSpades() { Play(_clips.BrokenSpades); }

private:
    Handle<AudioSource> _source;
    Clips _clips;
    Random _random;  // not the shared one: a seed's deals must not depend on how many cards were heard
};
BOOST_DESCRIBE_STRUCT(Sounds::Clips, (),
                      (Bid, BrokenSpades, Button, DefeatGame, EndRound, TrickToPlayer, VictoryGame, CardMoves))

}  // namespace EuchreGame
