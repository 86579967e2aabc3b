// A player who answers whatever the app asks, by real taps, and so plays hand after hand.
#pragma once

#include <functional>

#include "base/Handle.h"
#include "base/Random.h"
#include "engine/app/Engine.h"

namespace EuchreGame {
class EuchreGameEvents;
}  // namespace EuchreGame

namespace Drive {

/// Counts from its making. A misdeal is not a hand.
class Autoplay : public Trackable {
public:
    Autoplay(Engine& engine, Random& chance) : _engine(engine), _chance(chance) {}

    /// The first two stop as soon as the last hand is scored, before its result is shown. All throw InvalidOperation,
    /// saying what the screen shows, when the game has stalled.
    void PlayHands(int count);
    void PlayGames(int count);
    void PlayTaps(int count);
    void PlayUntil(const std::function<bool()>& isDone);

    int Hands() const { return _hands; }
    int Games() const { return _games; }
    int Taps() const { return _taps; }

private:
    void FollowTheGame();
    /// False when nothing on the screen is asking.
    bool AnswerOnce();

    Engine& _engine;
    Random& _chance;
    Handle<EuchreGame::EuchreGameEvents> _followed;
    int _hands = 0;
    int _games = 0;
    int _taps = 0;
    /// Since a seat last got its turn.
    int _idleLooks = 0;
};

}  // namespace Drive
