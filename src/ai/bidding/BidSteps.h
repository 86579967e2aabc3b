// The steps that the levels' bidding has in common.
#pragma once

#include <array>

#include "ai/bidding/BidStateAnalysis.h"
#include "ai/cards/AiUtils.h"

namespace EuchreGame::Ai {

/// A value for each table position from 1 to 4.
struct PositionTable {
    std::array<float, Rules::PlayersAmount> Values;
    float Otherwise = 0;

    constexpr float operator[](int position) const {
        return position >= 1 && position <= Rules::PlayersAmount ? Values[position - 1] : Otherwise;
    }
};

/// The hand that the seat would play if the up card were ordered up. The dealer's discard is chosen from the five
/// cards that were dealt.
template <class DiscardRule>
CardGroup HandAfterPickUp(const BidStateAnalysis& analysis, const CardGroup& hand, DiscardRule chooseDiscard) {
    if (!analysis.IsDealer()) return hand;
    const Card discard = chooseDiscard(hand, analysis.CandidateTrump);
    return hand.Where([&](const Card& card) { return card != discard; }) + CardGroup{analysis.CandidateTrump};
}

/// The two suits that a seat considers in the second round, in the order in which it tries them.
struct SuitsToCall {
    Suit Preferred;
    Suit Other;
};

/// The next suit and the green suit that scores more, which is the first of the two when they are level.
template <class Score>
SuitsToCall ChooseSuitsToCall(const BidStateAnalysis& analysis, Score score) {
    const Suit turnedDown = analysis.CandidateTrump.Suit;
    const Suit firstGreen = AiUtils::IsGreenSuit(Suit::Diamonds, turnedDown) ? Suit::Diamonds : Suit::Clubs;
    const Suit secondGreen = AiUtils::GetNextSuit(firstGreen);
    const Suit green = score(secondGreen) > score(firstGreen) ? secondGreen : firstGreen;
    const Suit next = AiUtils::GetNextSuit(turnedDown);
    return analysis.PrefersNextSuit() ? SuitsToCall{next, green} : SuitsToCall{green, next};
}

}  // namespace EuchreGame::Ai
