// The cards played to one trick, and who wins it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Describe.h"
#include "rules/Seat.h"
#include "rules/cards/Card.h"

namespace EuchreGame {

/// One card played by one seat. A played card is never changed again.
struct Turn {
    Turn() = default;
    Turn(ConstCardPtr playedCard, EuchreGame::Seat seat) : Seat(seat), PlayedCard(std::move(playedCard)) {}

    bool IsValid() const { return PlayedCard != nullptr; }
    bool HasTrumpJack(Suit suit) const { return PlayedCard->IsRightBower(suit); }
    bool HasExtraTrumpJack(Suit suit) const { return PlayedCard->IsLeftBower(suit); }
    std::string ToString() const;

    EuchreGame::Seat Seat = Seat::Bottom;
    ConstCardPtr PlayedCard;
};
BOOST_DESCRIBE_STRUCT(Turn, (), (Seat, PlayedCard))

struct Trick {
    int Count() const { return static_cast<int>(Turns.size()); }

    void SetStarter(Seat seat) { StarterSeat = seat; }
    void SetWinner(Seat seat) { WinnerSeat = seat; }
    /// Throws IncorrectNumberOfTurns for a fifth turn.
    void AddTurn(Turn turn);

    bool IsComplete(bool hasLonePlayer) const;
    ConstCardList GetCards() const;
    /// Null when the seat has not played.
    ConstCardPtr GetCardBySeat(Seat seat) const;
    ConstCardPtr GetLeadingCard() const;
    /// The printed suit, also when the left bower was led.
    std::optional<Suit> GetLeadingSuit() const;
    bool HasSuit(Suit suit) const;
    std::optional<TeamType> GetWinnerTeam() const;

    /// Who wins, or is winning so far. Throws for an empty trick.
    Seat EvaluateWinnerSeat(Suit trumpSuit) const;
    /// The highest rank of that printed suit, of which the trick must hold a card. Bowers count as plain jacks.
    const Turn& GetWinnerByTrumpSuit(Suit trumpSuit) const;
    const Turn& GetWinnerByLeadingSuit() const;

    std::string ToString() const;

    std::vector<Turn> Turns;
    std::optional<Seat> WinnerSeat;
    std::optional<Seat> StarterSeat;
};
BOOST_DESCRIBE_STRUCT(Trick, (), (Turns, WinnerSeat, StarterSeat))

using TrickPtr = std::shared_ptr<Trick>;
using ConstTrickPtr = std::shared_ptr<const Trick>;

}  // namespace EuchreGame
