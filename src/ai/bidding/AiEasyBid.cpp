/*
 * Decides by a single test, whether a bower is in the hand; the scores play no part. In the first
 * round a dealer's hand is tested after the pick-up and discard, in the second as it was dealt.
 */
#include "ai/bidding/AiEasyBid.h"

#include "ai/bidding/BidSteps.h"
#include "ai/cards/AiUtils.h"

namespace EuchreGame::Ai::AiEasyBid {

using namespace AiUtils;

AiBiddingDecisionInfo GetBidDecision(const BidStateAnalysis& analysis, const CardGroup& playerHand) {
    if (analysis.WouldGiveDealerTheRightBower()) return {};

    const auto hand = HandAfterPickUp(analysis, playerHand, GetDealerDiscardCard);
    return {HasEitherBower(hand, analysis.CandidateTrump.Suit) ? BidDecisionType::OrderUp : BidDecisionType::Pass};
}

AiTrumpDecisionInfo GetTrumpDecision(const BidStateAnalysis& analysis, const CardGroup& playerHand) {
    // A Jack is a bower in its own suit and in the next one, so the order of GetAllSuits settles
    // which of the two is called.
    for (const Suit suit : SuitHelper::GetAllSuits()) {
        if (suit != analysis.CandidateTrump.Suit && HasEitherBower(playerHand, suit)) {
            return {TrumpDecisionTypeHelper::SuitToDecision(suit)};
        }
    }
    return {};
}

Card GetDealerDiscardCard(const CardGroup& playerHand, const Card&) {
    return GetLowestRankCard(playerHand);
}

}  // namespace EuchreGame::Ai::AiEasyBid
