/*
 * Scores cards by a few fixed rules, with one shared routine for the three seats that follow and a
 * flag that tells it whether to trump.
 */
#include "ai/play/strategies/AiStrategyEasy.h"

#include "ai/play/AiPlayScore.h"
#include "ai/play/PlayStateAnalysis.h"

namespace EuchreGame::Ai {

using namespace AiPlayScore;

namespace {

// The flag is read only when the hand is void of the suit led; otherwise the hand follows suit and
// the flag has no effect.
void Respond(const PlayStateAnalysis& analysis, RankedCards& rankedCards, bool wantsToRuff) {
    if (analysis.IsVoidOfLead()) {
        return wantsToRuff ? GivePointsForBossOrHighestTrump(analysis, rankedCards)
                           : GivePointsToLowestRank(rankedCards);
    }
    if (analysis.IsTrumpLed()) return GivePointsForBossOrLowestTrump(analysis, rankedCards);

    for (auto& entry : rankedCards) {
        // A side boss scores in both fields, any other card in Points2 alone.
        if (analysis.BossCardsNotTrump.Has(entry.Card)) entry.Points1 += HighRank(entry.Card);
        entry.Points2 += LowRank(entry.Card);
    }
}

}  // namespace

void AiStrategyEasy::GivePointsAsLeader(const PlayStateAnalysis&, RankedCards& rankedCards) const {
    for (auto& entry : rankedCards) entry.Points1 += HighRank(entry.Card);
}

void AiStrategyEasy::GivePointsAsSecond(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const {
    Respond(analysis, rankedCards, !analysis.TrumpCards.IsEmpty());
}

void AiStrategyEasy::GivePointsAsThird(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const {
    GivePointsAsSecond(analysis, rankedCards);
}

void AiStrategyEasy::GivePointsAsLast(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const {
    // The last seat is stricter than the others: it trumps only when a rival is winning and it
    // holds a trump boss.
    Respond(analysis, rankedCards, !analysis.IsPartnerWinning() && !analysis.TrumpBosses.IsEmpty());
}

}  // namespace EuchreGame::Ai
