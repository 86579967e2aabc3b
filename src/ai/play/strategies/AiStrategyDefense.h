// The hard level's play against the team that named trump.
#pragma once

#include "ai/play/strategies/AiStrategyHard.h"

namespace EuchreGame::Ai {

class AiStrategyDefense : public AiStrategyHard {
public:
    void GivePointsAsLeader(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const override;

private:
    int UnseenCardsForLowRuff() const override { return 2; }
    void OvertrumpUnderThreat(const PlayStateAnalysis& analysis, RankedCards& rankedCards,
                              const CardGroup& overtrumps) const override;
    void SupportPartnersTrump(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const override;
    void ContestSideSuit(const PlayStateAnalysis& analysis, RankedCards& rankedCards,
                         const CardGroup& higherCards) const override;
};

/// Against a lone bidder: leads low from the longest side suit, and keeps its Aces.
class AiStrategyDefendAgainstAlone final : public AiStrategyDefense {
public:
    void GivePointsAsLeader(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const override;
};

}  // namespace EuchreGame::Ai
