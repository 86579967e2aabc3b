// The easy level's play: leads its highest card, trumps high, and otherwise plays low.
#pragma once

#include "ai/play/IAiStrategy.h"

namespace EuchreGame::Ai {

class AiStrategyEasy final : public IAiStrategy {
public:
    void GivePointsAsLeader(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const override;
    void GivePointsAsSecond(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const override;
    void GivePointsAsThird(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const override;
    void GivePointsAsLast(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const override;
};

}  // namespace EuchreGame::Ai
