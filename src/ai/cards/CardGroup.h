// The working sets of the computer players: cards by value, so that a decision allocates nothing.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

#include <boost/container/static_vector.hpp>

#include "base/Describe.h"
#include "rules/Rules.h"
#include "rules/cards/Card.h"

namespace EuchreGame::Ai {

/// Keeps its cards in order, and holds at most a deck. Every suit that is asked about is the printed suit.
class CardGroup {
public:
    CardGroup() = default;
    CardGroup(std::initializer_list<Card> cards) : _cards(cards) {}
    explicit CardGroup(const ConstCardList& cards) {
        for (const auto& card : cards) Add(*card);
    }

    auto begin() const { return _cards.begin(); }
    auto end() const { return _cards.end(); }
    int Size() const { return static_cast<int>(_cards.size()); }
    bool IsEmpty() const { return _cards.empty(); }
    /// Both throw when there is no card.
    const Card& First() const { return _cards.at(0); }
    const Card& Last() const { return _cards.at(_cards.size() - 1); }

    void Add(const Card& card) { _cards.push_back(card); }
    void Add(const CardGroup& other) { _cards.insert(_cards.end(), other.begin(), other.end()); }

    bool Has(const Card& card) const { return std::ranges::find(_cards, card) != end(); }
    bool HasRank(Rank rank) const { return std::ranges::find(_cards, rank, &Card::Rank) != end(); }
    bool HasSuit(Suit suit) const { return std::ranges::find(_cards, suit, &Card::Suit) != end(); }
    int GetAmountOfCardsOfSuit(Suit suit) const {
        return static_cast<int>(std::ranges::count(_cards, suit, &Card::Suit));
    }

    template <class Predicate>
    CardGroup Where(Predicate isWanted) const {
        CardGroup wanted;
        for (const Card& card : _cards) {
            if (isWanted(card)) wanted.Add(card);
        }
        return wanted;
    }

    /// Lowest key first.
    template <class Key>
    void SortBy(Key key) {
        std::ranges::sort(_cards, {}, key);
    }

    friend CardGroup operator+(CardGroup first, const CardGroup& second) {
        first.Add(second);
        return first;
    }

private:
    boost::container::static_vector<Card, Rules::DeckAmount> _cards;
};

/// One value for each member of an enumeration that counts from 0.
template <class Enum, class Value>
class EnumMap {
public:
    Value& operator[](Enum key) { return _values.at(static_cast<std::size_t>(key)); }
    const Value& operator[](Enum key) const { return _values.at(static_cast<std::size_t>(key)); }

private:
    std::array<Value, EnumValues<Enum>.size()> _values{};
};

}  // namespace EuchreGame::Ai
