// The one container of cards: the deck, a hand, or a computer player's working set.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/Describe.h"
#include "rules/cards/Card.h"
#include "rules/hooks/IScriptedDeal.h"

namespace EuchreGame {

/// Every suit that is asked about is the printed suit. Read through a const reference, it hands out only read-only
/// cards; it cannot be copied, since a copy would share the card objects and hand them out changeable.
struct Pile {
    Pile() = default;
    explicit Pile(CardList cards) : _cards(std::move(cards)) {}
    Pile(const Pile&) = delete;
    Pile& operator=(const Pile&) = delete;
    Pile(Pile&&) = default;
    Pile& operator=(Pile&&) = default;

    int Size() const { return static_cast<int>(_cards.size()); }
    /// The first is the top card.
    ConstCardList Cards() const { return {_cards.begin(), _cards.end()}; }
    const CardList& MutableCards() { return _cards; }

    void AddCard(CardPtr card);
    void AddCards(const CardList& cards);
    /// Always takes out one card: the first of the pile when none equals `card`. Throws when the pile is empty.
    void RemoveCard(const ConstCardPtr& card);
    void RemoveCards(ConstCardList cards);
    void Clean() { _cards.clear(); }

    bool HasSuit(Suit suit) const;
    bool HasRank(Rank rank) const;
    bool HasCard(Suit suit, Rank rank) const;

    /// These give null when there is no such card.
    ConstCardPtr GetCard(Suit suit, Rank rank) const { return Find(suit, rank); }
    CardPtr GetCard(Suit suit, Rank rank) { return Find(suit, rank); }
    ConstCardPtr GetCardAt(int position) const { return At(position); }
    ConstCardPtr GetLastCard() const { return At(Size() - 1); }

    int GetAmountOfCardsOfSuit(Suit suit) const;
    ConstCardList GetCardsOfSuit(Suit suit) const;
    ConstCardPtr GetRandomCard() const;

    /// Takes the top card, or the one that a scripted deal has for that place. The chance is all in the shuffle.
    CardPtr GetRandomCardAndRemove(const std::optional<DummyCardPlay>& dummy = {});

    void GroupAndSort();
    /// The plain suits grouped, then the trumps from the lowest to the right bower.
    void SortAndMoveTrumpToEnd(Suit trump);
    /// Lowest first.
    void SortByRank();
    void Shuffle();

    std::string ToString() const;

    static constexpr FieldNote FieldNotes[] = {{.Member = "_cards", .Name = "Cards"}};

private:
    /// For the read-only look-ups and the changeable ones alike.
    CardPtr Find(Suit suit, Rank rank) const;
    CardPtr At(int position) const;

    CardList _cards;

    BOOST_DESCRIBE_CLASS(Pile, (), (), (), (_cards))
};

namespace PileHelper {

/// New cards, by suit and then by rank.
CardList GetAllCards();
Pile GetDeck();
Pile GetDeckShuffled();

}  // namespace PileHelper
}  // namespace EuchreGame
