// The hard level's bids and its discard.
#pragma once

#include "ai/bidding/AiDecisionInfo.h"
#include "ai/bidding/BidStateAnalysis.h"
#include "ai/cards/CardGroup.h"

namespace EuchreGame::Ai::AiHardBid {

/// Both draw one number from the shared generator, unless the seat is the user's partner or passes a Jack at sight.
AiBiddingDecisionInfo GetBidDecision(const BidStateAnalysis& analysis, const CardGroup& playerHand);
AiTrumpDecisionInfo GetTrumpDecision(const BidStateAnalysis& analysis, const CardGroup& playerHand);

/// Makes a void where it can, or else shortens a doubleton.
Card GetDealerDiscardCard(const CardGroup& playerHand, const Card& candidateTrump);

float GetMinimumPointsToCallTrump(const BidStateAnalysis& analysis);
float GetMinimumHandScoreToGoAlone(const BidStateAnalysis& analysis);
bool ShouldGoAlone(const BidStateAnalysis& analysis, const CardGroup& playerHand, float handScore, Suit trumpSuit);
/// Being euchred would lose the game, or decide a close one.
bool ShouldPlayConservative(int playerScore, int rivalScore);

}  // namespace EuchreGame::Ai::AiHardBid
