/*
 * Stores a seat's answers in the two bidding rounds, along with the up card and the suit finally
 * elected, and draws a random trump decision from those not excluded.
 */
#include "rules/rounds/Bidding.h"

#include <utility>

#include "base/text/Format.h"
#include "core/utilities/ArrayExtensions.h"

namespace EuchreGame {

TrumpDecisionType TrumpDecisionTypeHelper::GetRandomExcept(const std::vector<TrumpDecisionType>& exceptions) {
    const auto& all = EnumValues<TrumpDecisionType>;
    std::vector<TrumpDecisionType> rest(all.begin(), all.end());
    // An exception listed twice does no harm, as the second erase finds nothing.
    for (const TrumpDecisionType exception : exceptions) std::erase(rest, exception);
    return ArrayExtensions::RandomItem(rest);
}

void BidInfo::SetBiddingDecision(BidDecisionType bidDecision) {
    BidDecision = bidDecision;
    // Set together with the answer, so the flag turns true once the seat has decided, not when it
    // is asked.
    HasAskedOrderedUpChoice = true;
}

void BidInfo::SetTrumpDecision(TrumpDecisionType trumpDecision) {
    TrumpDecision = trumpDecision;
    HasAskedTrumpChoice = true;
}

std::string BidInfo::ToString() const {
    return Format("\nBidDecision: {0}\nHasAskedOrderedUpChoice: {1}\nHasAskedTrumpChoice: {2}\nIsAlone: {3}",
                  BidDecision, HasAskedOrderedUpChoice, HasAskedTrumpChoice, IsAlone);
}

void TrumpInfo::SetCandidate(CardPtr candidate) {
    // Rank and suit are read before the move below, which leaves `candidate` null. The card itself
    // must not be null.
    CandidateRank = candidate->Rank;
    CandidateSuit = candidate->Suit;
    _candidate = std::move(candidate);
}

void TrumpInfo::ElectTrumpSuit(Suit trumpSuit) {
    Trump = trumpSuit;
    IsTrumpDecided = true;
}

}  // namespace EuchreGame
