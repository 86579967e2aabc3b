// The hard level's hand scores, which roughly count the tricks that a hand will take.
#pragma once

#include <optional>

#include "ai/bidding/BidStateAnalysis.h"
#include "ai/cards/CardGroup.h"

namespace EuchreGame::Ai::AiBidScore {

/// The cards one by one, and the hand's shape.
float GetBasicScore(const CardGroup& hand, Suit trumpSuit);
/// How well the trumps and the side Aces support each other.
float GetCardsCombinationsScore(const CardGroup& hand, Suit trumpSuit,
                                std::optional<Card> discardedCandidateTrump = {});
float GetGoAloneScore(const BidStateAnalysis& analysis, const CardGroup& playerHand, Suit trumpSuit);

float GetTablePositionScore(int tablePosition);
float GetMatchPointsScore(int myTeamPoints, int rivalTeamPoints, bool isTrumpDecision);
/// The cost of ordering the up card into a rival's hand.
float GetCandidateTrumpScore(int tablePosition, Rank trumpRank);
/// What the suit that was turned down says about the suit to be called.
float GetTrumpDecisionScore(int tablePosition, Suit discardedSuit, Suit trumpSuit);

}  // namespace EuchreGame::Ai::AiBidScore
