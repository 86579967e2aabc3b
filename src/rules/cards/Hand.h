// The cards of one seat, and the rule that says which of them may be played.
#pragma once

#include <memory>

#include "base/Describe.h"
#include "rules/Seat.h"
#include "rules/cards/Pile.h"

namespace EuchreGame {

class IGame;
struct Trick;

struct Hand : Pile {
    Hand() = default;
    Hand(int id, EuchreGame::Seat seat) : Seat(seat), Id(id) {}

    void MakeAllCardsPlayable();
    void MakeAllCardsUnplayable();
    /// The marked cards; all of them when none is marked.
    ConstCardList GetPlayableCardsForThisTurn() const;

    EuchreGame::Seat Seat = Seat::Bottom;
    int Id = 0;
};
BOOST_DESCRIBE_STRUCT(Hand, (Pile), (Seat, Id))

using HandPtr = std::shared_ptr<Hand>;
using ConstHandPtr = std::shared_ptr<const Hand>;

namespace HandHelper {

/// The one rule of play, for the user and the computer alike: follow the suit that was led if you can.
bool CanPlay(const Card& card, const Pile& hand, const Trick& trick, Suit trump);

/// Those that may be played to the game's current trick, in hand order; a left bower that follows trump comes last.
/// Only a changeable hand gives cards that can be marked.
ConstCardList GetPlayableCards(const Hand& hand, const IGame& game);
CardList GetPlayableCards(Hand& hand, const IGame& game);

ConstCardList GetAllCards(const Hand& hand);

/// By printed suit, then by rank.
CardList GroupAndSort(CardList cards);

}  // namespace HandHelper
}  // namespace EuchreGame
