/*
 * Scores cards by simpler rules than the hard level, mostly from the hand itself and from who is
 * winning. Leading depends on whether the team is attacking and whether the bidder is alone. The
 * second and third seats separate being void, following trump and following a side suit, and the
 * last seat borrows the hard level's play.
 */
#include "ai/play/strategies/AiStrategyNormal.h"

#include "ai/cards/AiUtils.h"
#include "ai/play/AiPlayScore.h"
#include "ai/play/PlayStateAnalysis.h"
#include "ai/play/strategies/AiStrategyAttack.h"

namespace EuchreGame::Ai {

using namespace AiPlayScore;
using namespace AiUtils;

namespace {

// The second and third seats use this to keep a bare right bower from being spent on a ruff.
bool HasOnlyTheRightBower(const PlayStateAnalysis& analysis) {
    return analysis.TrumpCards.Size() == 1 && HasRightBower(analysis.TrumpCards, analysis.TrumpSuit);
}

// The three steps fill three fields: trump bosses in Points1, the trumps from the top in Points2,
// and the whole hand by high rank in Points3.
void LeadAlone(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    GivePointsToHighestTrump(rankedCards, analysis.TrumpBosses, analysis.TrumpSuit);
    for (auto& entry : Among(rankedCards, analysis.TrumpCards)) {
        entry.Points2 += GetTrumpScoreHighToLow(entry.Card, analysis.TrumpSuit);
    }
    for (auto& entry : rankedCards) entry.Points3 += HighRank(entry.Card);
}

void FollowWithBossOrLow(const PlayStateAnalysis& analysis, RankedCard& entry) {
    if (analysis.BossCardsNotTrump.Has(entry.Card)) entry.Points1 += HighRank(entry.Card);
    entry.Points3 += LowRank(entry.Card);
}

void RuffAsThird(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    if (!analysis.IsPartnerWinning()) return GivePointsToCheapestRuff(analysis, rankedCards);
    // A partner's Ace is left to win. Below an Ace, the lowest trump goes on top even though the
    // partner is ahead, unless the bare right is all there is.
    if (analysis.WinningCard().Rank == Rank::Ace || HasOnlyTheRightBower(analysis)) {
        return GivePointsGeneralSlough(analysis, rankedCards);
    }
    GivePointsToLowestTrump(analysis, rankedCards);
}

void FollowTrumpAsThird(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    const Suit trump = analysis.TrumpSuit;
    // Only the right bower beats the left. If it is in this hand, the partner's left already has
    // the trick and a low trump will do.
    const bool hasPartnerPlayedLeft = analysis.IsPartnerWinning() && analysis.WinningCard().IsLeftBower(trump);
    if (hasPartnerPlayedLeft && HasRightBower(analysis.TrumpCards, trump)) {
        return GivePointsToLowestTrump(analysis, rankedCards);
    }
    GivePointsForBossOrLowestTrump(analysis, rankedCards);
}

}  // namespace

void AiStrategyNormal::GivePointsAsLeader(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const {
    if (analysis.IsAttacking()) {
        if (analysis.IsBidderAlone) return LeadAlone(analysis, rankedCards);
        // An attacker without a trump boss falls through to the side suit lead, as defenders do.
        if (!analysis.TrumpBosses.IsEmpty()) return GivePointsForBossOrLowestTrump(analysis, rankedCards);
    }
    GivePointsToSideSuitLead(analysis, rankedCards);
}

void AiStrategyNormal::GivePointsAsSecond(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const {
    if (analysis.IsVoidOfLead()) {
        const bool hasNoTrumpToSpare = analysis.TrumpCards.IsEmpty() || HasOnlyTheRightBower(analysis);
        // A hand with nothing but the right bower has no side card to slough, so it goes on to
        // play that trump.
        if (hasNoTrumpToSpare && !analysis.OffSuitCards.IsEmpty())
            return GivePointsGeneralSlough(analysis, rankedCards);
        return GivePointsToLowestTrump(analysis, rankedCards);
    }
    if (analysis.IsTrumpLed()) return GivePointsForBossOrLowestTrump(analysis, rankedCards);
    for (auto& entry : rankedCards) FollowWithBossOrLow(analysis, entry);
}

void AiStrategyNormal::GivePointsAsThird(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const {
    if (analysis.CanRuff()) return RuffAsThird(analysis, rankedCards);
    if (analysis.IsVoidOfLead()) return GivePointsGeneralSlough(analysis, rankedCards);
    if (analysis.IsTrumpLed()) return FollowTrumpAsThird(analysis, rankedCards);

    const bool keepsAce = analysis.IsPartnerWinning() && analysis.WinningCard().Rank == Rank::King;
    for (auto& entry : rankedCards) {
        // When the partner's King is winning, the Ace gets no points at all while the other cards
        // are scored as usual, so it is held for later.
        if (!keepsAce || entry.Card.Rank != Rank::Ace) FollowWithBossOrLow(analysis, entry);
    }
}

void AiStrategyNormal::GivePointsAsLast(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const {
    // The last seat's code is final in AiStrategyHard and calls no virtual method, so attack and
    // defence would score alike. AiStrategyHard is abstract, so a concrete class has to stand in.
    AiStrategyAttack().GivePointsAsLast(analysis, rankedCards);
}

}  // namespace EuchreGame::Ai
