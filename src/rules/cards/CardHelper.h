// Cards to and from letters, and every card by name.
#pragma once

#include <string>
#include <string_view>

#include "rules/cards/Card.h"

namespace EuchreGame::CardHelper {

inline constexpr char D = 'D', H = 'H', C = 'C', S = 'S';
inline constexpr char T = 'T', J = 'J', Q = 'Q', K = 'K', A = 'A';
inline constexpr char Zero = '0', One = '1', Two = '2', Three = '3', Four = '4';
inline constexpr char Five = '5', Six = '6', Seven = '7', Eight = '8', Nine = '9';

inline constexpr Card S9{Suit::Spades, Rank::Nine};
inline constexpr Card ST{Suit::Spades, Rank::Ten};
inline constexpr Card SJ{Suit::Spades, Rank::Jack};
inline constexpr Card SQ{Suit::Spades, Rank::Queen};
inline constexpr Card SK{Suit::Spades, Rank::King};
inline constexpr Card SA{Suit::Spades, Rank::Ace};
inline constexpr Card C9{Suit::Clubs, Rank::Nine};
inline constexpr Card CT{Suit::Clubs, Rank::Ten};
inline constexpr Card CJ{Suit::Clubs, Rank::Jack};
inline constexpr Card CQ{Suit::Clubs, Rank::Queen};
inline constexpr Card CK{Suit::Clubs, Rank::King};
inline constexpr Card CA{Suit::Clubs, Rank::Ace};
inline constexpr Card D9{Suit::Diamonds, Rank::Nine};
inline constexpr Card DT{Suit::Diamonds, Rank::Ten};
inline constexpr Card DJ{Suit::Diamonds, Rank::Jack};
inline constexpr Card DQ{Suit::Diamonds, Rank::Queen};
inline constexpr Card DK{Suit::Diamonds, Rank::King};
inline constexpr Card DA{Suit::Diamonds, Rank::Ace};
inline constexpr Card H9{Suit::Hearts, Rank::Nine};
inline constexpr Card HT{Suit::Hearts, Rank::Ten};
inline constexpr Card HJ{Suit::Hearts, Rank::Jack};
inline constexpr Card HQ{Suit::Hearts, Rank::Queen};
inline constexpr Card HK{Suit::Hearts, Rank::King};
inline constexpr Card HA{Suit::Hearts, Rank::Ace};

char SuitToChar(Suit suit);
char RankToChar(Rank value);

/// Letters are upper case. These throw FormatError for a character that does not validate.
Suit CharToSuit(char charSuit);
Rank CharToRank(char charRank);

bool ValidateCharSuit(char suit);
bool ValidateCharRank(char rank);

/// The suit comes first here, unlike in `Card::ToString`: "SJ" is the jack of spades.
CardPtr StringToCard(std::string_view cardString);
std::string CardToString(const Card& card);

}  // namespace EuchreGame::CardHelper
