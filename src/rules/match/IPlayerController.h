// A seat as the game and the computer players see it.
#pragma once

#include <vector>

#include "rules/Seat.h"
#include "rules/configs/Configurations.h"

namespace EuchreGame {

class IGame;

class IPlayerController {
public:
    virtual ~IPlayerController() = default;

    virtual const Configurations::PlayerProfile& Profile() const = 0;
    /// Equal to the seat's number.
    virtual int Id() const = 0;
    virtual EuchreGame::Seat Seat() const = 0;
    virtual TeamType Team() const = 0;

    /// The seat's place in the current trick or bidding round, from 1 to 4.
    virtual int OrderOfPlayerInThisTurn() const = 0;
    virtual void SetOrderOfPlayerInThisTurn(int order) = 0;
    /// The current trick holds a card of this seat.
    virtual bool HasPlayed() const = 0;
    virtual EuchreGame::PlayerType PlayerType() const = 0;

    /// Binds the seat to a new or resumed game.
    virtual void Initialize(const IGame& game, int playerId, EuchreGame::Seat seat) = 0;
    virtual void InjectTeam(TeamType team) = 0;

    /// A question returns at once. The answer comes in a later frame, never inside the call.
    virtual void AskForBidDecision() = 0;
    virtual void AskToPlayCard() = 0;
    virtual void AskForTrumpDecision() = 0;
    virtual void AskForDiscardDecision() = 0;
};

/// Seats, none of them null. They belong to the scene.
using PlayerList = std::vector<IPlayerController*>;
using ConstPlayerList = std::vector<const IPlayerController*>;

}  // namespace EuchreGame
