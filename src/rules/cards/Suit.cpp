/*
 * Maps a suit to its same-colour partner and draws random suits, each draw starting from the one
 * list that GetAllSuits returns.
 */
#include "rules/cards/Suit.h"

#include <stdexcept>
#include <vector>

#include "base/text/Format.h"
#include "core/utilities/ArrayExtensions.h"

namespace EuchreGame {

Suit SuitHelper::GetCorrespondentTrumpSuit(Suit suit) {
    switch (suit) {
        case Suit::Diamonds: return Suit::Hearts;
        case Suit::Hearts: return Suit::Diamonds;
        case Suit::Clubs: return Suit::Spades;
        case Suit::Spades: return Suit::Clubs;
    }
    throw std::invalid_argument(Format("Can't convert {0} into its correspondent trump suit.", suit));
}

Suit SuitHelper::GetRandomSuit() {
    return ArrayExtensions::RandomItem(GetAllSuits());
}

Suit SuitHelper::GetRandomSuitExcept(Suit suit) {
    // Works on a copy, because GetAllSuits hands out a shared constant list. Excluding Clubs
    // leaves Diamonds, Hearts and Spades to draw from.
    std::vector<Suit> others(GetAllSuits().begin(), GetAllSuits().end());
    std::erase(others, suit);
    return ArrayExtensions::RandomItem(others);
}

}  // namespace EuchreGame
