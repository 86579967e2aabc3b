// A way of playing: how a seat scores its playable cards at each position in the trick.
#pragma once

#include "ai/play/RankedCard.h"

namespace EuchreGame::Ai {

struct PlayStateAnalysis;

/// Each operation is given one entry for each playable card, in hand order, and changes nothing but their points.
class IAiStrategy {
public:
    virtual ~IAiStrategy() = default;

    virtual void GivePointsAsLeader(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const = 0;
    virtual void GivePointsAsSecond(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const = 0;
    virtual void GivePointsAsThird(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const = 0;
    virtual void GivePointsAsLast(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const = 0;
};

}  // namespace EuchreGame::Ai
