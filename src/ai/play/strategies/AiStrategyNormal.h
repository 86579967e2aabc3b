// The normal level's play: sound habits, with little regard for what the other seats have shown.
#pragma once

#include "ai/play/IAiStrategy.h"

namespace EuchreGame::Ai {

class AiStrategyNormal final : public IAiStrategy {
public:
    void GivePointsAsLeader(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const override;
    void GivePointsAsSecond(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const override;
    void GivePointsAsThird(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const override;
    void GivePointsAsLast(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const override;
};

}  // namespace EuchreGame::Ai
