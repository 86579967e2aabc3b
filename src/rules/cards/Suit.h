// The suits and ranks of the 24-card deck.
#pragma once

#include <array>

#include "base/Describe.h"

namespace EuchreGame {

enum class Suit { Diamonds, Hearts, Clubs, Spades };
BOOST_DESCRIBE_ENUM(Suit, Diamonds, Hearts, Clubs, Spades)

/// The value is the card's strength within a plain suit.
enum class Rank { Nine = 9, Ten, Jack, Queen, King, Ace };
BOOST_DESCRIBE_ENUM(Rank, Nine, Ten, Jack, Queen, King, Ace)

namespace SuitHelper {

/// The other suit of the same colour. Its jack is the left bower when `suit` is trump.
Suit GetCorrespondentTrumpSuit(Suit suit);

constexpr const auto& GetAllSuits() {
    return EnumValues<Suit>;
}

Suit GetRandomSuit();
Suit GetRandomSuitExcept(Suit suit);

}  // namespace SuitHelper

namespace RankHelper {

constexpr const auto& GetAllRanks() {
    return EnumValues<Rank>;
}

}  // namespace RankHelper
}  // namespace EuchreGame
