#include "ai/play/strategies/AiStrategyNormal.h"

#include "ai/cards/AiUtils.h"
#include "ai/play/AiPlayScore.h"
#include "ai/play/PlayStateAnalysis.h"
#include "ai/play/strategies/AiStrategyAttack.h"

namespace EuchreGame::Ai {

using namespace AiPlayScore;
using namespace AiUtils;

namespace {

bool HasOnlyTheRightBower(const PlayStateAnalysis& analysis) {
    return analysis.TrumpCards.Size() == 1 && HasRightBower(analysis.TrumpCards, analysis.TrumpSuit);
}

void LeadAlone(const PlayStateAnalysis& analysis, RankedCards& cards) {
    GivePointsToHighestTrump(cards, analysis.TrumpBosses, analysis.TrumpSuit);
    for (auto& entry : Among(cards, analysis.TrumpCards)) {
        entry.Points2 += GetTrumpScoreHighToLow(entry.Card, analysis.TrumpSuit);
    }
    for (auto& entry : cards) entry.Points3 += HighRank(entry.Card);
}

void FollowWithBossOrLow(const PlayStateAnalysis& analysis, RankedCard& entry) {
    if (analysis.BossCardsNotTrump.Has(entry.Card)) entry.Points1 += HighRank(entry.Card);
    entry.Points3 += LowRank(entry.Card);
}

void RuffAsThird(const PlayStateAnalysis& analysis, RankedCards& cards) {
    if (!analysis.IsPartnerWinning()) return GivePointsToCheapestRuff(analysis, cards);
    if (analysis.WinningCard().Rank == Rank::Ace || HasOnlyTheRightBower(analysis)) {
        return GivePointsGeneralSlough(analysis, cards);
    }
    GivePointsToLowestTrump(analysis, cards);
}

void FollowTrumpAsThird(const PlayStateAnalysis& analysis, RankedCards& cards) {
    const Suit trump = analysis.TrumpSuit;
    const bool hasPartnerPlayedLeft = analysis.IsPartnerWinning() && analysis.WinningCard().IsLeftBower(trump);
    if (hasPartnerPlayedLeft && HasRightBower(analysis.TrumpCards, trump)) {
        return GivePointsToLowestTrump(analysis, cards);
    }
    GivePointsForBossOrLowestTrump(analysis, cards);
}

}  // namespace

void AiStrategyNormal::GivePointsAsLeader(const PlayStateAnalysis& analysis, RankedCards& cards) const {
    if (analysis.IsAttacking()) {
        if (analysis.IsBidderAlone) return LeadAlone(analysis, cards);
        if (!analysis.TrumpBosses.IsEmpty()) return GivePointsForBossOrLowestTrump(analysis, cards);
    }
    GivePointsToSideSuitLead(analysis, cards);
}

void AiStrategyNormal::GivePointsAsSecond(const PlayStateAnalysis& analysis, RankedCards& cards) const {
    if (analysis.IsVoidOfLead()) {
        const bool hasNoTrumpToSpare = analysis.TrumpCards.IsEmpty() || HasOnlyTheRightBower(analysis);
        if (hasNoTrumpToSpare && !analysis.OffSuitCards.IsEmpty()) return GivePointsGeneralSlough(analysis, cards);
        return GivePointsToLowestTrump(analysis, cards);
    }
    if (analysis.IsTrumpLed()) return GivePointsForBossOrLowestTrump(analysis, cards);
    for (auto& entry : cards) FollowWithBossOrLow(analysis, entry);
}

void AiStrategyNormal::GivePointsAsThird(const PlayStateAnalysis& analysis, RankedCards& cards) const {
    if (analysis.CanRuff()) return RuffAsThird(analysis, cards);
    if (analysis.IsVoidOfLead()) return GivePointsGeneralSlough(analysis, cards);
    if (analysis.IsTrumpLed()) return FollowTrumpAsThird(analysis, cards);

    const bool keepsAce = analysis.IsPartnerWinning() && analysis.WinningCard().Rank == Rank::King;
    for (auto& entry : cards) {
        if (!keepsAce || entry.Card.Rank != Rank::Ace) FollowWithBossOrLow(analysis, entry);
    }
}

void AiStrategyNormal::GivePointsAsLast(const PlayStateAnalysis& analysis, RankedCards& cards) const {
    AiStrategyAttack().GivePointsAsLast(analysis, cards);
}

}  // namespace EuchreGame::Ai
