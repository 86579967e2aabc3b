// What the game reports about itself.
#pragma once

#include "base/Describe.h"
#include "rules/Seat.h"

namespace EuchreGame {

enum class GameEvent { Start, Finish, Win, Lose };
BOOST_DESCRIBE_ENUM(GameEvent, Start, Finish, Win, Lose)

enum class GameMode { Default };
BOOST_DESCRIBE_ENUM(GameMode, Default)

/// Reached through `Wired`.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    virtual void SendGameStarted(bool /*startedFromNewGameButton*/) {}
    virtual void SendGameStartInfoEvents(bool /*stickToTheDealer*/, bool /*canadianLoner*/) {}
    virtual void SendGameEventTessora(int /*playerScore*/, GameEvent) {}
    virtual void SendGameMode(GameMode, GameEvent, int /*totalPoints*/) {}
    virtual void SendRound(GameEvent, int /*score*/) {}
    virtual void SendGameFinishedWithDifficulty(AiType, bool /*gameWon*/) {}
};

}  // namespace EuchreGame
