// Lets a developer decide which cards are dealt.
#pragma once

#include "rules/Seat.h"
#include "rules/cards/Card.h"

namespace EuchreGame {

/// The place that a card is dealt to.
struct DummyCardPlay {
    DummyCardPlay(Seat toSeat, int place) : seat(toSeat), placeInHand(place) {}
    explicit DummyCardPlay(bool trump) : istrump(trump) {}

    /// The card is the up card.
    bool istrump = false;
    Seat seat = Seat::Bottom;
    int placeInHand = 0;
};

/// Reached through `Wired`. Where it gives no card, the top card of the deck is dealt.
class IScriptedDeal {
public:
    virtual ~IScriptedDeal() = default;

    virtual bool IsTicketReady() const { return false; }
    virtual CardPtr TrumpCard() const { return nullptr; }
    virtual CardPtr GetTicketDummyCard(Seat, int /*placeInHand*/) const { return nullptr; }
};

}  // namespace EuchreGame
