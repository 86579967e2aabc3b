// The normal level's bids, which go by card points alone.
#pragma once

#include "ai/bidding/AiDecisionInfo.h"
#include "ai/bidding/BidStateAnalysis.h"
#include "ai/cards/CardGroup.h"

namespace EuchreGame::Ai::AiNormalBid {

AiBiddingDecisionInfo GetBidDecision(const BidStateAnalysis& analysis, const CardGroup& playerHand);
AiTrumpDecisionInfo GetTrumpDecision(const BidStateAnalysis& analysis, const CardGroup& playerHand);
/// The same as the hard level's.
Card GetDealerDiscardCard(const CardGroup& playerHand, const Card& candidateTrump);

}  // namespace EuchreGame::Ai::AiNormalBid
