// One physical card of the deck.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Describe.h"
#include "rules/cards/Suit.h"

namespace EuchreGame {

struct Card {
    constexpr Card() = default;
    constexpr Card(EuchreGame::Suit suit, EuchreGame::Rank rank) : Suit(suit), Rank(rank) {}

    int RankValue() const { return static_cast<int>(Rank); }
    void SetIsPlayableThisTurn(bool isPlayable) { IsPlayableThisTurn = isPlayable; }

    bool IsRightBower(EuchreGame::Suit trump) const { return Rank == Rank::Jack && Suit == trump; }
    bool IsLeftBower(EuchreGame::Suit trump) const {
        return Rank == Rank::Jack && Suit == SuitHelper::GetCorrespondentTrumpSuit(trump);
    }
    /// The suit that the card belongs to in play: its printed one, except for the left bower.
    EuchreGame::Suit EffectiveSuit(EuchreGame::Suit trump) const { return IsLeftBower(trump) ? trump : Suit; }
    bool IsTrump(EuchreGame::Suit trump) const { return EffectiveSuit(trump) == trump; }
    /// Orders the cards of one effective suit: by rank, with the left and then the right bower above the ace.
    int Strength(EuchreGame::Suit trump) const;

    bool operator==(const Card& other) const { return Suit == other.Suit && Rank == other.Rank; }

    /// The rank, then the suit: "TH".
    std::string ToString() const;

    EuchreGame::Suit Suit = Suit::Diamonds;
    EuchreGame::Rank Rank = Rank::Nine;
    /// Marks the cards that the seat in turn may play or discard.
    bool IsPlayableThisTurn = false;
};
BOOST_DESCRIBE_STRUCT(Card, (), (Suit, Rank))

/// The deck, the hands, the tricks and the discard pile all share the same card objects.
using CardPtr = std::shared_ptr<Card>;
using CardList = std::vector<CardPtr>;
using ConstCardPtr = std::shared_ptr<const Card>;
using ConstCardList = std::vector<ConstCardPtr>;

template <class T>
concept AnyCard = std::same_as<std::remove_const_t<T>, Card>;

/// Cards are the same when suit and rank are, whichever objects hold them. Two absent cards are equal. Read-only cards
/// compare so too, with each other and with changeable ones, rather than by address as other shared pointers do.
template <AnyCard L, AnyCard R>
bool operator==(const std::shared_ptr<L>& l, const std::shared_ptr<R>& r) {
    return l && r ? *l == *r : !l && !r;
}

inline CardPtr MakeCard(Suit suit, Rank rank) {
    return std::make_shared<Card>(suit, rank);
}

}  // namespace EuchreGame
