// The easy level's bids: it calls any suit in which it holds a bower, and never goes alone.
#pragma once

#include "ai/bidding/AiDecisionInfo.h"
#include "ai/bidding/BidStateAnalysis.h"
#include "ai/cards/CardGroup.h"

namespace EuchreGame::Ai::AiEasyBid {

AiBiddingDecisionInfo GetBidDecision(const BidStateAnalysis& analysis, const CardGroup& playerHand);
AiTrumpDecisionInfo GetTrumpDecision(const BidStateAnalysis& analysis, const CardGroup& playerHand);
/// The lowest rank, even when that is a trump.
Card GetDealerDiscardCard(const CardGroup& playerHand, const Card& candidateTrump);

}  // namespace EuchreGame::Ai::AiEasyBid
