// Cards and hands written as text, rank first: "9S AS JD".
#pragma once

#include <ranges>
#include <sstream>
#include <string>
#include <string_view>

#include "base/text/Format.h"
#include "rules/cards/CardHelper.h"
#include "rules/cards/Hand.h"

namespace EuchreGame {

// "9S" gives rank '9' and suit 'S'. Text of fewer than two characters throws from `at`, and
// characters after the second are ignored.
inline CardPtr CardOf(std::string_view text) {
    return MakeCard(CardHelper::CharToSuit(text.at(1)), CardHelper::CharToRank(text.at(0)));
}

// Splits at any run of white space; empty text gives an empty list.
inline CardList CardsOf(std::string_view text) {
    CardList cards;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) cards.push_back(CardOf(word));
    return cards;
}

inline Hand HandOf(std::string_view text, Seat seat = Seat::Bottom) {
    Hand hand(static_cast<int>(seat), seat);
    hand.AddCards(CardsOf(text));
    return hand;
}

inline std::string TextOf(const ConstCardPtr& card) {
    return card ? card->ToString() : "none";
}

/// Of changeable cards or read-only ones.
inline std::string TextOf(const std::ranges::range auto& cards) {
    // Calls `ToString` through each pointer, so the range must hold no null; "none" comes just
    // from the overload for one card.
    return Join(" ", cards | std::views::transform(&Card::ToString));
}

}  // namespace EuchreGame
