// How the hard level follows a lead, on attack and in defence alike.
#pragma once

#include "ai/play/IAiStrategy.h"

namespace EuchreGame::Ai {

/// The two sides lead differently, and differ in four choices of the third seat.
class AiStrategyHard : public IAiStrategy {
public:
    void GivePointsAsSecond(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const final;
    void GivePointsAsThird(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const final;
    void GivePointsAsLast(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const final;

private:
    /// With this many cards of the suit unseen, the last seat is trusted to follow and a low trump will do.
    virtual int UnseenCardsForLowRuff() const = 0;
    /// A rival has trumped, and the last seat may trump higher still.
    virtual void OvertrumpUnderThreat(const PlayStateAnalysis& analysis, RankedCards& rankedCards,
                                      const CardGroup& overtrumps) const = 0;
    /// The partner is winning with a trump lead that can be beaten.
    virtual void SupportPartnersTrump(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const = 0;
    /// A rival is winning in the side suit that was led.
    virtual void ContestSideSuit(const PlayStateAnalysis& analysis, RankedCards& rankedCards,
                                 const CardGroup& higherCards) const = 0;

    void RuffPartnerAsThird(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const;
    void RuffRivalAsThird(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const;
    void FollowPartnerAsThird(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const;
    void FollowRivalAsThird(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const;
};

}  // namespace EuchreGame::Ai
