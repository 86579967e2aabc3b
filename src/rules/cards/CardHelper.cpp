/*
 * Converts cards to two-letter text and back through two letter tables, whose order has to match
 * the enum values. The readers validate first and throw, while the writers accept whatever they
 * are given.
 */
#include "rules/cards/CardHelper.h"

#include <algorithm>
#include <array>

#include "base/Errors.h"
#include "base/Log.h"

namespace EuchreGame::CardHelper {
namespace {

// The position is the numeric value of the suit: C is at index 2, so it reads as suit 2.
// Reordering either side breaks both directions.
constexpr std::array SuitLetters{D, H, C, S};
constexpr std::array LettersFromTen{T, J, Q, K, A};

bool IsRankDigit(char rank) {
    return rank >= Two && rank <= Nine;
}

}  // namespace

char SuitToChar(Suit suit) {
    return suit >= Suit::Diamonds && suit <= Suit::Clubs ? SuitLetters[static_cast<int>(suit)] : S;
}

char RankToChar(Rank value) {
    const int number = static_cast<int>(value);
    // Ten gives index 10 - 10 = 0, so T; the nine is below the table and gives its own digit.
    return value >= Rank::Ten && value <= Rank::Ace ? LettersFromTen[number - 10] : std::to_string(number).front();
}

Suit CharToSuit(char charSuit) {
    if (!ValidateCharSuit(charSuit)) throw FormatError(Format("Missing char suit to char conversion: {0}", charSuit));
    return static_cast<Suit>(std::ranges::find(SuitLetters, charSuit) - SuitLetters.begin());
}

Rank CharToRank(char charRank) {
    if (!ValidateCharRank(charRank)) throw FormatError(Format("Missing char to rank convertion: {0}", charRank));
    if (IsRankDigit(charRank)) return static_cast<Rank>(charRank - Zero);
    // Q is at index 2, so it becomes rank 12.
    return static_cast<Rank>(std::ranges::find(LettersFromTen, charRank) - LettersFromTen.begin() + 10);
}

bool ValidateCharSuit(char suit) {
    return std::ranges::count(SuitLetters, suit) > 0;
}

bool ValidateCharRank(char rank) {
    return IsRankDigit(rank) || std::ranges::count(LettersFromTen, rank) > 0;
}

// Text shorter than two characters makes `at` throw `std::out_of_range`; anything after the second
// is ignored.
CardPtr StringToCard(std::string_view cardString) {
    const Suit suit = CharToSuit(cardString.at(0));
    return MakeCard(suit, CharToRank(cardString.at(1)));
}

std::string CardToString(const Card& card) {
    std::string text{SuitToChar(card.Suit), RankToChar(card.Rank)};
    Log::Info("Input: {}", card);
    Log::Info(text);
    return text;
}

}  // namespace EuchreGame::CardHelper
