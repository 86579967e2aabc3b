// The one container of cards: the deck, a hand, or a computer player's working set.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/Describe.h"
#include "rules/cards/Card.h"
#include "rules/hooks/IScriptedDeal.h"

namespace EuchreGame {

/// A copy shares the card objects. Every suit that is asked about is the printed suit.
struct Pile {
    Pile() = default;
    explicit Pile(CardList cards) : Cards(std::move(cards)) {}

    int Size() const { return static_cast<int>(Cards.size()); }

    void AddCard(CardPtr card);
    void AddCards(const CardList& cards);
    /// Always takes out one card: the first of the pile when none equals `card`. Throws when the pile is empty.
    void RemoveCard(const CardPtr& card);
    void RemoveCards(CardList cards);
    void Clean() { Cards.clear(); }

    bool HasSuit(Suit suit) const;
    bool HasRank(Rank rank) const;
    bool HasCard(Suit suit, Rank rank) const;

    /// These three give null when there is no such card.
    CardPtr GetCard(Suit suit, Rank rank) const;
    CardPtr GetCardAt(int position) const;
    CardPtr GetLastCard() const;

    int GetAmountOfCardsOfSuit(Suit suit) const;
    CardList GetCardsOfSuit(Suit suit) const;
    CardPtr GetRandomCard() const;

    /// Takes the top card, or the one that a scripted deal has for that place. The chance is all in the shuffle.
    CardPtr GetRandomCardAndRemove(const std::optional<DummyCardPlay>& dummy = {});

    void GroupAndSort();
    /// The plain suits grouped, then the trumps from the lowest to the right bower.
    void SortAndMoveTrumpToEnd(Suit trump);
    /// Lowest first.
    void SortByRank();
    void Shuffle();

    std::string ToString() const;

    /// The first is the top card.
    CardList Cards;
};
BOOST_DESCRIBE_STRUCT(Pile, (), (Cards))

namespace PileHelper {

/// New cards, by suit and then by rank.
CardList GetAllCards();
Pile GetDeck();
Pile GetDeckShuffled();

}  // namespace PileHelper
}  // namespace EuchreGame
