// A game as the seats, the computer players, the views and the statistics read it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "rules/cards/Hand.h"
#include "rules/configs/Configurations.h"
#include "rules/match/DealerLogic.h"
#include "rules/match/IPlayerController.h"
#include "rules/match/Team.h"
#include "rules/rounds/RoundsHistory.h"

namespace EuchreGame {

/// Whoever needs the game after a wait keeps its `shared_from_this()`. A look-up that finds nothing throws
/// std::invalid_argument. It reads the game, and the seats, hands, rounds, tricks and cards that it hands out are
/// read-only too: only the game's own code changes any of them, through `Game`.
class IGame : public std::enable_shared_from_this<IGame> {
public:
    virtual ~IGame() = default;

    virtual const Configurations& Configs() const = 0;

    virtual bool IsGameInProgress() const = 0;
    virtual bool IsRoundInProgress() const = 0;
    /// A bid, a discard or a card has been asked for and not yet given.
    virtual bool IsTurnInProgress() const = 0;
    virtual bool IsTrickInProgress() const = 0;

    /// A resumed game has none until its next deal.
    virtual const std::optional<Pile>& Deck() const = 0;
    virtual const std::vector<Team>& Teams() const = 0;
    /// Hands and players are in seat order.
    virtual std::vector<ConstHandPtr> Hands() const = 0;
    virtual ConstPlayerList Players() const = 0;
    virtual const EuchreGame::DealerLogic& DealerLogic() const = 0;
    virtual const RoundsHistory& History() const = 0;

    virtual const IPlayerController& GetPlayer(Seat seat) const = 0;
    virtual const ITeam& GetTeam(TeamType teamType) const = 0;
    virtual const Hand& GetHand(Seat seat) const = 0;
    virtual int GetScore(TeamType teamType) const = 0;
    /// In the current round.
    virtual const BidInfo& GetBid(Seat seat) const = 0;
    virtual std::optional<TeamType> GetWinnerTeam() const = 0;
    virtual const IPlayerController& GetPartner(const IPlayerController& player) const = 0;

    /// Throws InvalidOperation before the first deal.
    const Round& CurrentRound() const { return History().CurrentRound(); }
};

}  // namespace EuchreGame
