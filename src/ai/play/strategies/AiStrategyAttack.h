// The hard level's play for the team that named trump.
#pragma once

#include "ai/play/strategies/AiStrategyHard.h"

namespace EuchreGame::Ai {

class AiStrategyAttack : public AiStrategyHard {
public:
    void GivePointsAsLeader(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const override;

private:
    int UnseenCardsForLowRuff() const override { return 3; }
    void OvertrumpUnderThreat(const PlayStateAnalysis& analysis, RankedCards& rankedCards,
                              const CardGroup& overtrumps) const override;
    void SupportPartnersTrump(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const override;
    void ContestSideSuit(const PlayStateAnalysis& analysis, RankedCards& rankedCards,
                         const CardGroup& higherCards) const override;
};

/// Going for all five tricks: leads from the top.
class AiStrategyAttackWinAll final : public AiStrategyAttack {
public:
    void GivePointsAsLeader(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const override;
};

}  // namespace EuchreGame::Ai
