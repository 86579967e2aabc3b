#include "ai/play/strategies/AiStrategyEasy.h"

#include "ai/play/AiPlayScore.h"
#include "ai/play/PlayStateAnalysis.h"

namespace EuchreGame::Ai {

using namespace AiPlayScore;

namespace {

void Respond(const PlayStateAnalysis& analysis, RankedCards& cards, bool wantsToRuff) {
    if (analysis.IsVoidOfLead()) {
        return wantsToRuff ? GivePointsForBossOrHighestTrump(analysis, cards) : GivePointsToLowestRank(cards);
    }
    if (analysis.IsTrumpLed()) return GivePointsForBossOrLowestTrump(analysis, cards);

    for (auto& entry : cards) {
        if (analysis.BossCardsNotTrump.Has(entry.Card)) entry.Points1 += HighRank(entry.Card);
        entry.Points2 += LowRank(entry.Card);
    }
}

}  // namespace

void AiStrategyEasy::GivePointsAsLeader(const PlayStateAnalysis&, RankedCards& cards) const {
    for (auto& entry : cards) entry.Points1 += HighRank(entry.Card);
}

void AiStrategyEasy::GivePointsAsSecond(const PlayStateAnalysis& analysis, RankedCards& cards) const {
    Respond(analysis, cards, !analysis.TrumpCards.IsEmpty());
}

void AiStrategyEasy::GivePointsAsThird(const PlayStateAnalysis& analysis, RankedCards& cards) const {
    GivePointsAsSecond(analysis, cards);
}

void AiStrategyEasy::GivePointsAsLast(const PlayStateAnalysis& analysis, RankedCards& cards) const {
    Respond(analysis, cards, !analysis.IsPartnerWinning() && !analysis.TrumpBosses.IsEmpty());
}

}  // namespace EuchreGame::Ai
