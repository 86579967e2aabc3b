/*
 * Bids by the card points of AiBidScoreUniverse, for the up card's suit in the first round and for
 * two candidate suits in the second. Going alone needs enough points or trumps and the consent of
 * AiSanityCheck; without that consent the call stands, but with the partner.
 */
#include "ai/bidding/AiNormalBid.h"

#include "ai/AiSanityCheck.h"
#include "ai/bidding/AiBidScoreUniverse.h"
#include "ai/bidding/AiHardBid.h"
#include "ai/bidding/BidSteps.h"

namespace EuchreGame::Ai::AiNormalBid {

using namespace AiBidScoreUniverse;

AiBiddingDecisionInfo GetBidDecision(const BidStateAnalysis& analysis, const CardGroup& playerHand) {
    if (analysis.WouldGiveDealerTheRightBower()) return {};

    const auto hand = HandAfterPickUp(analysis, playerHand, GetDealerDiscardCard);
    const Suit suit = analysis.CandidateTrump.Suit;
    if (!ShouldOrderUp(analysis, hand, suit)) return {};
    return {BidDecisionType::OrderUp,
            ShouldGoAlone(hand, suit, analysis.MyTeamScore) && AiSanityCheck::CanGoAlone(hand, suit)};
}

AiTrumpDecisionInfo GetTrumpDecision(const BidStateAnalysis& analysis, const CardGroup& playerHand) {
    const auto [preferred, other] =
        ChooseSuitsToCall(analysis, [&](Suit green) { return GetCardScore(playerHand, green); });

    for (const Suit suit : {preferred, other}) {
        // The first suit that passes is called, even if the other one holds more points, so the
        // order from ChooseSuitsToCall matters.
        if (!ShouldOrderUp(analysis, playerHand, suit)) continue;

        const bool wantsToGoAlone = ShouldGoAlone(playerHand, suit, analysis.MyTeamScore);
        if (analysis.IsCanadianLonerSeat() && !wantsToGoAlone) return {};
        return {TrumpDecisionTypeHelper::SuitToDecision(suit),
                wantsToGoAlone && AiSanityCheck::CanGoAlone(playerHand, suit)};
    }
    return {};
}

Card GetDealerDiscardCard(const CardGroup& playerHand, const Card& candidateTrump) {
    // GetBidDecision judges the dealer's hand after this discard, so a change to the hard level's
    // rule also changes when this level's dealer orders up.
    return AiHardBid::GetDealerDiscardCard(playerHand, candidateTrump);
}

}  // namespace EuchreGame::Ai::AiNormalBid
